#pragma once
// The today panel: four labels of a frame showing today's date in the user's language.

class QLabel;

struct TodayPanel {
    QLabel *day = nullptr;     // day of the month, no leading zero
    QLabel *month = nullptr;   // full month name, nominative
    QLabel *year = nullptr;    // four-digit year
    QLabel *weekday = nullptr; // full weekday name
};

// Fills the four labels once from today's local date (one reading of the clock).
void FillTodayPanel(const TodayPanel &panel);
