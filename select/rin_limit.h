#pragma once
// The RIN list that the selection pass scans: all RINs, the previous list, or typed entries.
struct SelectContext;

// The RIN-limit question asked before the questions of choices 2 to 8.
void limitRinsDialog(SelectContext& p);
// Typed RIN entries ("25" or "10-20"), rising, each added to the list, until an empty answer,
// "Q" or Esc.
void enterRinList(SelectContext& p);
// Every RIN 1..individualCount.
void selectAllRins(SelectContext& p);
