import QtMultimedia

// The video output VideoWarmup draws its blank frame in: a file of its own,
// so that the module's view imports nothing of the media layer before it is
// wanted.
VideoOutput {}
