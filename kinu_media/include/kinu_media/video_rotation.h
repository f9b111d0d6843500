#pragma once

class QIODevice;

namespace kinu::media {

// The turn, clockwise in degrees (0, 90, 180 or 270), that stands the picture of an MP4 or
// QuickTime file upright: the rotation in its video track's matrix (the "tkhd" box), which is
// how a phone that films in portrait marks its landscape-coded frames. 0 for a file of another
// kind (WebM, MPEG-TS), one without a video track, or one whose index cannot be read.
//
// Qt 6.4's FFmpeg backend reads no orientation from a file (QMediaMetaData::Orientation stays
// empty and frames carry no rotation), so the media layer reads it itself. Reads from the
// device's current position on and leaves it at its start; reads only box headers and the index.
int videoRotationOf(QIODevice &file);

} // namespace kinu::media
