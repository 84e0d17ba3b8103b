#pragma once
// Fixed texts of the information windows. The maker's notice and the
// support contacts are left for the distributor to fill in.
#include <string>

namespace info {

inline const std::string kProgramTitle = "Tessivar";
inline const std::string kSeriesLine = "Dravolen Series";
inline const std::string kRelease = "Release 5.0";

inline const std::string kMakerNotice1 = "[Maker's notice: to be filled in by the distributor]";
inline const std::string kMakerNotice2 = "[Copyright line: to be filled in by the distributor]";
inline const std::string kSupportWebAddress = "[distributor's web site]";
inline const std::string kSupportTelephone = "[distributor's phone]";

}  // namespace info
