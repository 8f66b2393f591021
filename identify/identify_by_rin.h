#pragma once
// The Identify choice "R": one individual at a time, by RIN.
struct IdentifyContext;

void identifyByRin(IdentifyContext& p);
