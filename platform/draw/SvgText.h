#pragma once
// Text in SVG files as office suites and vector editors write it: each line a <tspan> with its own
// x and y inside one <text>. Qt's SVG module places text only by the <text> element's position and
// would draw every line at the top of the picture, so such spans become <text> elements of their
// own at their position, with what the outer text and spans said for all of them kept on a <g>.

#include <QByteArray>

// The drawing with positioned spans rewritten; any other drawing (and anything that is not plain
// XML, such as compressed SVG) as it is.
QByteArray WithPositionedSvgSpans(const QByteArray& svg);
