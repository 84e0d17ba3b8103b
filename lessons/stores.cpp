/*
 * Holds fixed name lists indexed from 1, each built once on its first call and returned by
 * reference, with slot 0 left empty.
 */
#include "lessons/stores.h"

const std::array<std::string, 7>& StoreNames() {
    static const std::array<std::string, 7> names = {
        "",           "Dave's Automotive",    "Brown's Furniture", "Burke's Office Supply",
        "A&T Sports", "Hawthorne Appliances", "Amy's Fashions"};
    return names;
}

const std::array<std::string, 6>& BusinessNames() {
    static const std::array<std::string, 6> names = {
        "", "Johnson Farms", "A&R Trucking", "Garman Printing", "Gina's Bakery", "Thain's Carpeting"};
    return names;
}

const std::array<std::string, 7>& CompanyNames() {
    // Copies BusinessNames' entries 1 to 5 on first call, so a change there shows here too; slot 0
    // stays default-constructed and empty.
    static const std::array<std::string, 7> names = [] {
        std::array<std::string, 7> n;
        for (size_t i = 1; i <= 5; ++i) n[i] = BusinessNames()[i];
        n[6] = "A company";
        return n;
    }();
    return names;
}
