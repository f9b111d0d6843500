#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

namespace kinu::http {

// A request body that can be read once, from its start, and not rewound.
// Qt's HTTP/1 layer sends a request again by itself when the connection
// closes before the answer has begun (up to twice), but only when it can
// rewind the body; a POST has been handled by the backend by then as often as
// not, so one whose body is this device fails with ContentReSendError instead
// of arriving a second time. (A QBuffer would not do: Qt reads a QBuffer's
// bytes directly, and can always rewind them.)
class UnrewindableBody : public QIODevice {
public:
    explicit UnrewindableBody(QByteArray bytes, QObject *parent = nullptr);

    // Random access, so that Qt streams the bytes as they are instead of
    // copying them into a buffer of its own first (which it could rewind).
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    // Refused once anything has been read.
    bool reset() override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_read = false;
};

} // namespace kinu::http
