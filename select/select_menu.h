#pragma once
// The Select/Sort dialogs (top-menu item 7); they lead to the output options.
struct SelectContext;

[[noreturn]] void selectMenu(SelectContext& p);
