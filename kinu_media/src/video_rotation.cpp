#include "kinu_media/video_rotation.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <cmath>
#include <numbers>
#include <optional>

namespace kinu::media {

namespace {

// An index larger than this is not read (a short exercise clip's is a few KiB).
constexpr qint64 kMaxIndexBytes = 16 * 1024 * 1024;
// Top-level boxes looked at before the index is given up on.
constexpr int kMaxTopLevelBoxes = 64;

struct Box {
    QByteArray type;
    // Where its content starts and ends, relative to the buffer or file it was read from.
    qint64 content = 0;
    qint64 end = 0;
};

bool isBoxType(const QByteArray &type) {
    for (const char c : type) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

// The box whose header is at `at` in `data`, ending no later than `limit`.
std::optional<Box> boxAt(const QByteArray &data, qint64 at, qint64 limit) {
    if (at + 8 > limit) {
        return std::nullopt;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData() + at);
    quint64 size = qFromBigEndian<quint32>(bytes);
    qint64 header = 8;
    if (size == 1) {
        if (at + 16 > limit) {
            return std::nullopt;
        }
        size = qFromBigEndian<quint64>(bytes + 8);
        header = 16;
    } else if (size == 0) {
        size = quint64(limit - at);
    }
    // Compared before adding, so that a size near 2^64 cannot wrap the end around.
    if (size < quint64(header) || size > quint64(limit - at)) {
        return std::nullopt;
    }
    Box box{data.mid(at + 4, 4), at + header, at + qint64(size)};
    if (!isBoxType(box.type)) {
        return std::nullopt;
    }
    return box;
}

// The first box of `type` directly inside [begin, end) of `data`.
std::optional<Box> child(const QByteArray &data, qint64 begin, qint64 end, const char *type) {
    for (qint64 at = begin; at < end;) {
        const std::optional<Box> box = boxAt(data, at, end);
        if (!box) {
            return std::nullopt;
        }
        if (box->type == type) {
            return box;
        }
        at = box->end;
    }
    return std::nullopt;
}

// The rotation of the track whose "tkhd" is `header`: its matrix is a b u / c d v / x y w in
// 16.16 fixed point, and a picture turned clockwise by θ has a = cos θ, b = sin θ.
std::optional<int> rotationOf(const QByteArray &data, const Box &header) {
    if (header.content + 4 > header.end) {
        return std::nullopt;
    }
    const int version = uchar(data.at(header.content));
    // Version and flags, the times, track id, reserved and duration, then 8 reserved bytes,
    // layer, group, volume and 2 reserved bytes.
    const qint64 matrix = header.content + 4 + (version == 1 ? 32 : 20) + 16;
    if (matrix + 36 > header.end) {
        return std::nullopt;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData() + matrix);
    const double a = qFromBigEndian<qint32>(bytes) / 65536.0;
    const double b = qFromBigEndian<qint32>(bytes + 4) / 65536.0;
    if (a == 0.0 && b == 0.0) {
        return std::nullopt;
    }
    const double degrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
    const int quarter = static_cast<int>(std::lround(degrees / 90.0));
    return ((quarter % 4 + 4) % 4) * 90;
}

// The rotation of the first video track of the index `moov`.
int rotationInIndex(const QByteArray &moov) {
    const qint64 end = moov.size();
    for (qint64 at = 0; at < end;) {
        const std::optional<Box> box = boxAt(moov, at, end);
        if (!box) {
            break;
        }
        at = box->end;
        if (box->type != "trak") {
            continue;
        }
        const std::optional<Box> media = child(moov, box->content, box->end, "mdia");
        const std::optional<Box> handler =
            media ? child(moov, media->content, media->end, "hdlr") : std::nullopt;
        // Version and flags, pre-defined, then the handler type.
        if (!handler || handler->content + 12 > handler->end ||
            moov.mid(handler->content + 8, 4) != "vide") {
            continue;
        }
        const std::optional<Box> header = child(moov, box->content, box->end, "tkhd");
        return header ? rotationOf(moov, *header).value_or(0) : 0;
    }
    return 0;
}

} // namespace

int videoRotationOf(QIODevice &file) {
    const qint64 size = file.size();
    int rotation = 0;
    qint64 at = 0;
    for (int boxes = 0; boxes < kMaxTopLevelBoxes && at + 8 <= size; ++boxes) {
        if (!file.seek(at)) {
            break;
        }
        // Only the box's header is read here: `limit` lets its size reach past those bytes.
        QByteArray header = file.read(16);
        header.resize(16, '\0');
        const std::optional<Box> box = boxAt(header, 0, size - at);
        // A file that does not open with an MP4 box is of another kind.
        if (!box || (boxes == 0 && box->type != "ftyp" && box->type != "moov" &&
                     box->type != "free" && box->type != "wide" && box->type != "mdat")) {
            break;
        }
        if (box->type == "moov") {
            const qint64 length = box->end - box->content;
            if (length <= kMaxIndexBytes && file.seek(at + box->content)) {
                const QByteArray moov = file.read(length);
                if (moov.size() == length) {
                    rotation = rotationInIndex(moov);
                }
            }
            break;
        }
        at += box->end;
    }
    file.seek(0);
    return rotation;
}

} // namespace kinu::media
