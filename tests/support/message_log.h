#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace kinu::testing {

// The messages Qt logs while one of these lives (one at a time), with their
// type and category, so that a test can look for what the code said.
class MessageLog {
public:
    MessageLog() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageLog::collect);
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // The texts of the messages of `type`.
    static QStringList ofType(QtMsgType type) {
        QStringList texts;
        for (const Line &line : s_lines) {
            if (line.type == type) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    // The texts of the messages of the logging category `category`.
    static QStringList ofCategory(const QString &category) {
        QStringList texts;
        for (const Line &line : s_lines) {
            if (line.category == category) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

private:
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        s_lines.push_back({type, QString::fromLatin1(context.category), text});
    }

    static inline QList<Line> s_lines;
    QtMessageHandler m_previous;
};

} // namespace kinu::testing
