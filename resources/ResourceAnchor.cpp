// The shipped files (default definition file, pictures, help) are compiled into this library.
int TwResourceAnchor = 0;
