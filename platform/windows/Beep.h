#pragma once
// The system beep. The type (0, MB_ICONEXCLAMATION, ...) names the sound; a modal driver
// records every beep with its type in order with what it answers.

void MessageBeep(unsigned type);
