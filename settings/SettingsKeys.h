#pragma once

namespace settings {

inline constexpr const char* kSettingsFileName = "sx.ini";

// Profile key words; the row digit stands between the word and "=".
inline constexpr const char* kKeyProfileName = "ALTLOCATION";
inline constexpr const char* kKeyStagingDir = "ALTSTAGINGDIR";
inline constexpr const char* kKeyStowholdDir = "ALTSTOWHOLDDIR";
inline constexpr const char* kKeyMSFSDir = "ALTMSFSDIR";
inline constexpr const char* kKeyFirstPackage = "ALTFIRSTPACKAGE";

// The other keys, with their "=".
inline constexpr const char* kKeyLocationAsk = "LOCATIONASK=";
inline constexpr const char* kKeyLocationLast = "LOCATIONLAST=";
inline constexpr const char* kKeyLocationLastZip = "LOCATIONLASTZIP=";
inline constexpr const char* kKeyMainTop = "MTOP=";
inline constexpr const char* kKeyMainLeft = "MLEFT=";
inline constexpr const char* kKeyMainHeight = "MHEIGHT=";
inline constexpr const char* kKeyMainWidth = "MWIDTH=";
inline constexpr const char* kKeyListTop = "LTOP=";
inline constexpr const char* kKeyListLeft = "LLEFT=";
inline constexpr const char* kKeyListHeight = "LHEIGHT=";
inline constexpr const char* kKeyListWidth = "LWIDTH=";
inline constexpr const char* kKeyDirMax = "DIRMAX=";
inline constexpr const char* kKeyFileMax = "FILEMAX=";

inline constexpr const char* kLocationAskYes = "YES";

// Positions below this are pulled back on screen to kOffScreenReplacement.
inline constexpr int kOffScreenLimit = -70;
inline constexpr int kOffScreenReplacement = -60;
// How far a window larger than the screen is made smaller than it.
inline constexpr int kOversizeMargin = 100;

// The list window is never written smaller than this; the replacement size takes over.
inline constexpr int kListMinHeight = 1000;
inline constexpr int kListMinWidth = 2000;
inline constexpr int kListDefaultHeight = 4000;
inline constexpr int kListDefaultWidth = 5000;

// The lists are created with as many entries as the limits say, so a hand-edited limit is
// kept within what memory holds.
inline constexpr int kDirMaxCeiling = 50000;
inline constexpr int kMaxFilesCeiling = 500000;

} // namespace settings
