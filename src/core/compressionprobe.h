#pragma once

#include <QByteArrayView>

// Tells whether data is already compressed (archives, images, video, audio, or bytes that
// look random), so that encryption does not spend its time compressing it for nothing.
namespace CompressionProbe {

// How many leading bytes the probe looks at.
constexpr qsizetype SampleSize = 64 * 1024;

bool looksCompressed(QByteArrayView sample);

} // namespace CompressionProbe
