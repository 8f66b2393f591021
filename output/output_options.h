#pragma once
// The output-options menu and its three toggles.
struct OutputContext;

// Values of printerMode and asciiFileMode.
inline constexpr int OUTPUT_OFF = 0;
inline constexpr int PRINTER_80_COLUMNS = 1;
inline constexpr int PRINTER_130_COLUMNS = 2;  // condensed print, line width 132
inline constexpr int ASCII_FILE_80_COLUMNS = 1;
inline constexpr int ASCII_FILE_130_COLUMNS = 2;

// Returns only for Go with a Select/Sort pending: the caller runs it. Every other way out
// transfers control.
void runOutputOptions(OutputContext& p);
// Each toggle steps its switch to the next state; the menu is then shown again.
void togglePrinter(OutputContext& p);
void toggleAsciiFile(OutputContext& p);
void toggleSpreadsheetFile(OutputContext& p);
