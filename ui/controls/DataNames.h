#pragma once

#include <cstdint>

// Every resource, sound and keyword name the code uses, and what the data set
// must hold under it. Code takes the names from here; DataLint (the test
// tests/ui/controls/datalint) checks every row of kDataNames against the data
// set that tools/make_data writes beside the executables.
//
// Adding a name: declare its constant below (grouped by who uses it), add one
// row to kDataNames, and make sure tools/make_data writes the resource (or
// data/ holds the keyword).

// What a name is in the data set. The first four are the resource types of
// the resource indexes, with their numbers.
enum class DataKind : std::int32_t {
    kTexture = 1,
    kAnimation = 2,
    kEffect = 3,
    kStream = 4,
    kKeyword = 16,  // a control keyword, found as an attribute value in a layout file
};

struct DataName {
    const char* name;
    DataKind kind;
    // Animations: the frame count the code relies on; 0 for other kinds.
    std::int32_t frames;
    // Keywords: the layout file below the data folder; null for resources.
    const char* file;
};

// The resource index of the framework's resources, below the data folder.
inline constexpr const char kFrameworkIndex[] = "resource/Framework.xml";

// Basic controls (ui/controls): buttons show four state frames, check boxes
// and radio buttons two, panels are skins of nine pieces.
inline constexpr const char kResButton[] = "Framework.Button";
inline constexpr const char kResButtonSmall[] = "Framework.ButtonSmall";
inline constexpr const char kResCheckBox[] = "Framework.CheckBox";
inline constexpr const char kResRadio[] = "Framework.Radio";
inline constexpr const char kResPanel[] = "Framework.Panel";
// Sounds of the control frames above: hover and press of a button, and the
// checked frame of a check box or radio button.
inline constexpr const char kSndHover[] = "Framework.snd_hover";
inline constexpr const char kSndPress[] = "Framework.snd_press";
inline constexpr const char kSndCheck[] = "Framework.snd_check";

// Scroll bars: back button, thumb and forward button (4 states each), then
// the track.
inline constexpr const char kResScrollBarH[] = "Framework.ScrollBarH";
inline constexpr const char kResScrollBarV[] = "Framework.ScrollBarV";
// The number strip: two styles of 0-9, plus and minus.
inline constexpr const char kResDigits[] = "Framework.Digits";
// The clock: background, digits 0-9 and the same in the warning look, and
// the warning tick.
inline constexpr const char kResClockBack[] = "Framework.ClockBack";
inline constexpr const char kResClockDigits[] = "Framework.ClockDigits";
inline constexpr const char kSndClockWarn[] = "Framework.snd_clock";
// The emotion pictures "NN.gif" of the chat, below the data folder (files,
// not resources: the chat view reads them through giflib).
inline constexpr const char kEmotionFolder[] = "Emotion";

inline constexpr DataName kDataNames[] = {
    {kResButton, DataKind::kAnimation, 4, nullptr},
    {kResButtonSmall, DataKind::kAnimation, 4, nullptr},
    {kResCheckBox, DataKind::kAnimation, 2, nullptr},
    {kResRadio, DataKind::kAnimation, 2, nullptr},
    {kResPanel, DataKind::kAnimation, 9, nullptr},
    {kSndHover, DataKind::kEffect, 0, nullptr},
    {kSndPress, DataKind::kEffect, 0, nullptr},
    {kSndCheck, DataKind::kEffect, 0, nullptr},
    {kResScrollBarH, DataKind::kAnimation, 13, nullptr},
    {kResScrollBarV, DataKind::kAnimation, 13, nullptr},
    {kResDigits, DataKind::kAnimation, 24, nullptr},
    {kResClockBack, DataKind::kAnimation, 1, nullptr},
    {kResClockDigits, DataKind::kAnimation, 20, nullptr},
    {kSndClockWarn, DataKind::kEffect, 0, nullptr},
};
