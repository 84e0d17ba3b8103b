#pragma once
// Fixed texts of the information windows.
#include <string>

namespace info {

inline const std::string kProgramTitle = "Tessivar";
inline const std::string kSeriesLine = "Dravolen Series";
inline const std::string kRelease = "Release 5.0";
// What the course teaches, as the overview names it.
inline const std::string kSubject = "business mathematics";

// The project states no licence: it has no licence file, and its README
// names none.
inline const std::string kLicence = "Licence: none stated (no licence file comes with Tessivar).";
inline const std::string kReportProblem = "To report a problem, see Help > Technical Support.";
// The project's README, which says how to get help and report a problem.
inline const std::string kReadmeName = "README.md";

}  // namespace info
