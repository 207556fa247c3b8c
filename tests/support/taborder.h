#pragma once

// The design's Tab order, control after control, by design name: the one
// expected list of the Qt GUI test and the Windows test. Tab goes down the
// list and from the last control round to the first; Shift+Tab goes up it.
namespace testing {

inline constexpr const char *DesignTabOrder[] = {
    "Button1",  "TrackBar1", "TrackBar2", "Edit1",    "Edit2",    "Memo1",    "Edit3",
    "Edit4",    "Edit5",     "Edit6",     "Edit7",    "Edit8",    "Edit9",    "Edit10",
    "Edit11",   "Edit12",    "Edit13",    "Button2",  "Button3",  "Button4",  "Button5",
    "Button6",  "Button7",   "Button8",   "Button9",  "Button10", "Button11", "Button12",
    "Button13", "Button14",  "Button15",  "Button16", "Button17", "Button18", "Button19",
    "Button20", "Button21",  "Button22",  "Button23", "Edit14",   "Edit15",   "Memo2",
    "Button24", "Button25",  "Button26",
};

inline constexpr int DesignTabCount = sizeof DesignTabOrder / sizeof DesignTabOrder[0];

} // namespace testing
