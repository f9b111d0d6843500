#pragma once

// Short media files for the media tests, made at test time with ffmpeg: H.264 + AAC videos of a
// solid colour with a tone, and tones alone.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <stdexcept>

namespace kinu::testing {

inline void runFfmpeg(const QStringList &arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                             QStringLiteral("error"), QStringLiteral("-y")} +
                     arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAllStandardError().toStdString());
    }
}

// A `seconds` long clip of `colour` at `size` and 25 frames a second with a 440 Hz tone. With
// a `bitRate` ("8M") the picture is noise encoded at that rate, for a file of a chosen size.
inline QString makeVideoClip(const QDir &folder, const QString &name, double seconds,
                             const QString &colour = QStringLiteral("red"),
                             const QString &size = QStringLiteral("320x180"),
                             const QString &bitRate = QString()) {
    const QString path = folder.filePath(name);
    const QString duration = QString::number(seconds);
    QStringList arguments{QStringLiteral("-f"),
                          QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("color=c=%1:s=%2:r=25:d=%3").arg(colour, size, duration),
                          QStringLiteral("-f"),
                          QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("sine=frequency=440:duration=%1").arg(duration),
                          QStringLiteral("-c:v"),
                          QStringLiteral("libx264"),
                          QStringLiteral("-pix_fmt"),
                          QStringLiteral("yuv420p"),
                          QStringLiteral("-c:a"),
                          QStringLiteral("aac"),
                          QStringLiteral("-shortest"),
                          QStringLiteral("-movflags"),
                          QStringLiteral("+faststart")};
    if (!bitRate.isEmpty()) {
        // Noise in the picture keeps the encoder at the asked bit rate.
        arguments[3] = QStringLiteral("color=c=%1:s=%2:r=25:d=%3,noise=alls=60:allf=t")
                           .arg(colour, size, duration);
        arguments << QStringLiteral("-b:v") << bitRate << QStringLiteral("-maxrate") << bitRate
                  << QStringLiteral("-bufsize") << bitRate;
    }
    arguments << path;
    runFfmpeg(arguments);
    return path;
}

// A `seconds` long tone at `frequency` Hz, as MP3.
inline QString makeToneClip(const QDir &folder, const QString &name, double seconds,
                            int frequency = 660) {
    const QString path = folder.filePath(name);
    runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds),
               QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), path});
    return path;
}

inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

} // namespace kinu::testing
