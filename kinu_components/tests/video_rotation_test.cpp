// Reading a video's rotation from the index of an MP4 file: what a broken or hostile file holds
// gives no rotation, and never a read outside the bytes there are. Real files, made by ffmpeg
// with each rotation, are played in video_formats_gui_test.

#include "kinu_media/video_rotation.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

using kinu::media::videoRotationOf;

namespace {

QByteArray box(const char *type, const QByteArray &content) {
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(quint32(8 + content.size()), size.data());
    return size + type + content;
}

// A track header (version 0) with the matrix a b / c d, in whole numbers.
QByteArray trackHeader(int a, int b, int c, int d) {
    QByteArray content(4 + 20 + 16, '\0');
    const int matrix[9] = {a << 16, b << 16, 0, c << 16, d << 16, 0, 0, 0, 1 << 30};
    for (const int value : matrix) {
        QByteArray bytes(4, '\0');
        qToBigEndian<qint32>(value, bytes.data());
        content += bytes;
    }
    return box("tkhd", content + QByteArray(8, '\0'));
}

QByteArray videoTrack(const QByteArray &header) {
    const QByteArray handler = box("hdlr", QByteArray(8, '\0') + "vide" + QByteArray(12, '\0'));
    return box("trak", header + box("mdia", handler));
}

QByteArray mp4(const QByteArray &index) {
    return box("ftyp", "isom") + box("moov", index) + box("mdat", QByteArray(64, 'x'));
}

// What the reader made the buffer warn of (a seek outside the file).
QStringList g_warnings;

int rotationOf(QByteArray bytes) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { g_warnings << text; });
    const int rotation = videoRotationOf(file);
    qInstallMessageHandler(previous);
    EXPECT_EQ(file.pos(), 0);
    return rotation;
}

TEST(VideoRotation, TheVideoTracksMatrixGivesTheTurn) {
    struct Case {
        const char *what;
        QByteArray file;
        int rotation;
    };
    const QByteArray soundTrack = box(
        "trak", trackHeader(0, 1, -1, 0) +
                    box("mdia", box("hdlr", QByteArray(8, '\0') + "soun" + QByteArray(12, '\0'))));
    const Case cases[] = {
        {"upright", mp4(videoTrack(trackHeader(1, 0, 0, 1))), 0},
        {"a quarter clockwise", mp4(videoTrack(trackHeader(0, 1, -1, 0))), 90},
        {"upside down", mp4(videoTrack(trackHeader(-1, 0, 0, -1))), 180},
        {"a quarter anticlockwise", mp4(videoTrack(trackHeader(0, -1, 1, 0))), 270},
        {"the video track's, not the sound's",
         mp4(soundTrack + videoTrack(trackHeader(-1, 0, 0, -1))), 180},
        {"no video track", mp4(soundTrack), 0},
        {"not an MP4", QByteArray("\x1a\x45\xdf\xa3") + QByteArray(60, 'w'), 0},
        {"empty", QByteArray(), 0},
        {"an index cut short", mp4(videoTrack(trackHeader(0, 1, -1, 0))).left(60), 0},
        {"a box larger than the file",
         box("ftyp", "isom") + QByteArray("\0\0\0\1moov\x7f\xff\xff\xff\xff\xff\xff\xff", 16), 0},
        {"a box whose 64-bit size wraps around",
         box("ftyp", "isom") + QByteArray("\0\0\0\1free\xff\xff\xff\xff\xff\xff\xff\xf0", 16) +
             box("moov", videoTrack(trackHeader(0, 1, -1, 0))),
         0},
        {"a box in the index whose 64-bit size wraps around",
         mp4(box("trak", QByteArray("\0\0\0\1free\xff\xff\xff\xff\xff\xff\xff\xf0", 16)) +
             videoTrack(trackHeader(0, 1, -1, 0))),
         90},
        {"a track header too short for its matrix",
         mp4(videoTrack(box("tkhd", QByteArray(30, '\0')))), 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rotationOf(c.file), c.rotation) << c.what;
        EXPECT_TRUE(g_warnings.isEmpty()) << c.what << ": " << g_warnings.join(' ').toStdString();
    }
}

} // namespace
