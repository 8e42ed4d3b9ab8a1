#pragma once

// Registers every type a label file, the definition file or the clipboard can hold, in the
// order the program always has: the label type, the canvas, then each object kind. Then the
// platform's own (the collection). Safe to call more than once.
void RegisterStreamTypes();
void RegisterPlatformStreamTypes();
