#pragma once
// What the "PRINTWHAT" dialog asks: the 32-byte transfer record, fields in the order of its
// controls, and the numbers the print run takes from it.

#include <cstdint>

#pragma pack(push, 1)
struct TPrintOptions {
  char GenerateCount[8] = "1";   // the count edit: labels or pages to print
  uint16_t LabelsMode = 0;       // radio button "Labels"
  uint16_t PagesMode = 1;        // radio button "Pages"
  uint16_t UntilDataEnds = 0;    // radio button "Until Data File Expires"
  char SkipCount[8] = "0";       // positions left empty on the first sheet
  char CopiesPerLabel[4] = "1";  // of each label
  char CopiesPerPage[4] = "1";   // of each page
  uint16_t GuideMarks = 0;       // check box "Print Label Edge Guide Marks"
};
#pragma pack(pop)
static_assert(sizeof(TPrintOptions) == 32);

// A count field of the record as a number; text that does not convert gives 0.
int OptionNumber(const char* text, int size);
template <int N>
int OptionNumber(const char (&text)[N]) {
  return OptionNumber(text, N);
}
// Writes a number into a count field, cut to fit with its terminating zero.
void SetOptionNumber(char* text, int size, int value);
template <int N>
void SetOptionNumber(char (&text)[N], int value) {
  SetOptionNumber(text, N, value);
}
