#include "lessons/stores.h"

const std::array<std::string, 7>& StoreNames() {
    static const std::array<std::string, 7> names = {"",
                                                     "Dave's Automotive",
                                                     "Brown's Furniture",
                                                     "Burke's Office Supply",
                                                     "A&T Sports",
                                                     "Hawthorne Appliances",
                                                     "Amy's Fashions"};
    return names;
}
