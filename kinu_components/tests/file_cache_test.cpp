// The module's disk cache: naming, atomic completion, crash recovery, joined downloads, the
// index across restarts, checksums and least-recently-used eviction, against a real loopback
// server.

#include "tests/media_test_server.h"

#include "kinu_media/file_cache.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using kinu::media::FileCache;
using kinu::testing::await;
using kinu::testing::MediaTestServer;
using kinu::testing::waitUntil;

namespace {

// Byte i is the low eight bits of seed + 7 * i, so seed 1 starts 1, 8, 15. Because 7 is odd, the
// pattern runs through all 256 values before it repeats, and two different seeds differ at every
// position. A shifted, cut or mixed-up body therefore does not compare equal to the one served.
QByteArray bytesOf(int size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + i * 7);
    }
    return bytes;
}

// A file that cannot be opened reads as an empty array, so comparing it with a non-empty body
// fails the check instead of stopping the test. An empty file and a missing one look the same
// here.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a leftover with a leading dot would still be counted. A folder
// that does not exist yet yields an empty list, which lets tests poll before the cache has created
// it.
QStringList namesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Caches opened within one test share a folder, a network manager and a server, so closing one and
// opening another stands for a restart of the program. Caches are locals of the test bodies and so
// are destroyed before these members, whose network manager they point to.
class FileCacheTest : public ::testing::Test {
protected:
    // The default cap of 512 MiB is far above the bodies served here, so eviction plays no part
    // unless a test passes a smaller one. Settings are fixed at construction: a test that wants
    // another cap opens another cache.
    std::unique_ptr<FileCache> open(qint64 maxBytes = 512LL * 1024 * 1024) {
        FileCache::Settings settings;
        settings.folder = m_folder.path();
        settings.maxBytes = maxBytes;
        return std::make_unique<FileCache>(settings, &m_network);
    }
    QString files() const { return m_folder.filePath(QStringLiteral("files")); }
    QString temporary() const { return m_folder.filePath(QStringLiteral("tmp")); }

    QTemporaryDir m_folder;
    QNetworkAccessManager m_network;
    MediaTestServer m_server;
};

TEST_F(FileCacheTest, StoresEachUrlUnderTheSha256OfItsTextNeverANameFromTheUrl) {
    // The expected text is the well-known SHA-256 test vector for "abc", in lower-case hex. It
    // pins the naming scheme to a value worked out independently of the cache; a changed scheme
    // would no longer match files already on disk.
    EXPECT_EQ(FileCache::fileNameFor(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    const QByteArray body = bytesOf(70000, 1);
    m_server.serve(QStringLiteral("/media/clip.mp4"), {body, 200, "video/mp4"});
    // The three texts share one server path and one body and differ only in query or fragment. The
    // fragment is not even sent over HTTP, so separate files can only come from hashing the whole
    // text. Two of them carry path-like pieces that must not reach the file system.
    const QString urls[] = {
        m_server.url(QStringLiteral("/media/clip.mp4")),
        m_server.url(QStringLiteral("/media/clip.mp4?user=../../etc/passwd")),
        m_server.url(QStringLiteral("/media/clip.mp4#/tmp/x")),
    };
    auto cache = open();
    for (const QString &url : urls) {
        SCOPED_TRACE(url.toStdString());
        const QString path = await(cache->download(url));
        EXPECT_EQ(path, files() + QLatin1Char('/') + FileCache::fileNameFor(url));
        EXPECT_EQ(readAll(path), body);
        EXPECT_EQ(cache->lookup(url), path);
    }
    // Entries are keyed by the text exactly: three texts, three files, nothing else on disk.
    EXPECT_EQ(namesIn(files()).size(), 3);
    for (const QString &name : namesIn(files())) {
        // A SHA-256 digest is 32 bytes, hence 64 hex digits, with no extension added to the
        // finished file.
        EXPECT_EQ(name.size(), 64);
        EXPECT_FALSE(name.contains(QLatin1String("clip")));
    }
    EXPECT_TRUE(namesIn(temporary()).isEmpty());
}

TEST_F(FileCacheTest, APartialDownloadIsNeverVisibleAndAFailedOneLeavesNothing) {
    const QByteArray body = bytesOf(300000, 2);
    m_server.serve(QStringLiteral("/slow"), {body, 200, "video/mp4", 400});
    m_server.serve(QStringLiteral("/dropped"), {body, 200, "video/mp4", 0, 120000});
    m_server.serve(QStringLiteral("/missing"), {"no", 404, "text/plain"});
    auto cache = open();

    const QString slow = m_server.url(QStringLiteral("/slow"));
    cache->startDownload(slow);
    // No event loop turn has happened since startDownload, so the download must be registered
    // before that call returns.
    EXPECT_TRUE(cache->isDownloading(slow));
    // The temporary file marks the window in which the download is under way but not complete. The
    // two checks after it must run inside that window: no entry, and nothing in the folder of
    // finished files.
    ASSERT_TRUE(waitUntil([&] { return !namesIn(temporary()).isEmpty(); }));
    EXPECT_EQ(cache->lookup(slow), std::nullopt);
    EXPECT_TRUE(namesIn(files()).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return cache->lookup(slow).has_value(); }));
    EXPECT_EQ(readAll(*cache->lookup(slow)), body);

    // A dropped connection shows as a short body or as the connection closed, depending on
    // where the drop falls.
    struct Case {
        const char *path;
        std::vector<std::string> problems;
    } cases[] = {{"/dropped", {"cut short", "RemoteHostClosedError"}}, {"/missing", {"HTTP 404"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString url = m_server.url(QString::fromLatin1(c.path));
        // The task's exception comes out of await. ADD_FAILURE records an unexpected success
        // without leaving the loop, so the second case still runs; an exception not derived from
        // std::runtime_error is not caught here and fails the test.
        try {
            await(cache->download(url));
            ADD_FAILURE() << "the download succeeded";
        } catch (const std::runtime_error &error) {
            const std::string what = error.what();
            EXPECT_TRUE(std::any_of(c.problems.begin(), c.problems.end(), [&](const auto &p) {
                return what.find(p) != std::string::npos;
            })) << what;
        }
        EXPECT_EQ(cache->lookup(url), std::nullopt);
        EXPECT_FALSE(cache->isDownloading(url));
    }
    // The one file left is the completed /slow; neither failed download added to it.
    EXPECT_EQ(namesIn(files()).size(), 1);
    EXPECT_TRUE(namesIn(temporary()).isEmpty());
}

TEST_F(FileCacheTest, OpeningAfterAKillMidDownloadRemovesWhatWasLeftAndFindsNoEntry) {
    const QString done = m_server.url(QStringLiteral("/done"));
    m_server.serve(QStringLiteral("/done"), {bytesOf(5000, 3)});
    {
        // The inner scope closes this cache before files are planted by hand, so that its index is
        // on disk and the folder is free for the next one to own.
        auto cache = open();
        await(cache->download(done));
    }
    // What a process killed mid-download leaves: a partial temporary file, and (killed between
    // the rename and the index write) a complete file the index does not know.
    const QString interrupted = m_server.url(QStringLiteral("/interrupted"));
    const QString partial = temporary() + QLatin1Char('/') + FileCache::fileNameFor(interrupted) +
                            QStringLiteral(".7.part");
    const QString unknown = files() + QLatin1Char('/') +
                            FileCache::fileNameFor(m_server.url(QStringLiteral("/unindexed")));
    for (const QString &path : {partial, unknown}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytesOf(1000, 4));
    }

    // The folder is put in order when the cache is first used.
    auto reopened = open();
    // This lookup is the first use of the reopened cache, so it has to come before the checks on
    // the folders, which would otherwise still see the planted files.
    EXPECT_EQ(reopened->lookup(interrupted), std::nullopt);
    EXPECT_TRUE(namesIn(temporary()).isEmpty());
    // The unindexed file is deleted, not adopted: its name is a hash, from which the URL cannot be
    // recovered.
    EXPECT_FALSE(QFile::exists(unknown));
    EXPECT_EQ(reopened->lookup(m_server.url(QStringLiteral("/unindexed"))), std::nullopt);
    EXPECT_TRUE(reopened->lookup(done).has_value());
    EXPECT_EQ(reopened->count(), 1);
}

// A real process killed (SIGKILL) half-way through a download: the next start finds no entry,
// keeps no partial file and fetches the whole file again.
TEST_F(FileCacheTest,
       AProcessKilledHalfWayThroughADownloadLeavesNoEntryAndTheNextStartFetchesAgain) {
    const QByteArray body = bytesOf(400000, 5);
    const QString name = QStringLiteral("/killed.mp4");
    // The server stops after 150000 of 400000 bytes, which holds the download open for as long as
    // the test needs. The kill then lands mid-download whatever the speed of the machine.
    m_server.serve(name, {.body = body, .contentType = "video/mp4", .stallAfter = 150000});
    const QString url = m_server.url(name);

    // A separate process is needed because SIGKILL ends it without running destructors or flushing
    // anything, which closing a cache inside this process could not imitate.
    QProcess fetcher;
    fetcher.start(QStringLiteral(KINU_FILE_CACHE_FETCH), {m_folder.path(), url});
    ASSERT_TRUE(fetcher.waitForStarted());
    // True once the single temporary file holds the 150000 bytes the server sends before stalling.
    // The size check on the list comes first because constFirst needs a non-empty list, and a new
    // QFileInfo at each poll avoids reading a remembered size.
    const auto halfWay = [&] {
        const QStringList parts = namesIn(temporary());
        return parts.size() == 1 &&
               QFileInfo(temporary() + QLatin1Char('/') + parts.constFirst()).size() >= 150000;
    };
    ASSERT_TRUE(waitUntil(halfWay, std::chrono::seconds(20)));
    ASSERT_EQ(::kill(static_cast<pid_t>(fetcher.processId()), SIGKILL), 0);
    // Waiting for the exit makes sure the killed process no longer holds the folder when this one
    // opens it. CrashExit then confirms that the signal ended it, not an early return such as the
    // one for wrong arguments.
    ASSERT_TRUE(fetcher.waitForFinished());
    EXPECT_EQ(fetcher.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(namesIn(files()).isEmpty());

    m_server.serve(name, {.body = body, .contentType = "video/mp4"});
    auto cache = open();
    EXPECT_EQ(cache->lookup(url), std::nullopt);
    EXPECT_EQ(cache->count(), 0);
    EXPECT_TRUE(namesIn(temporary()).isEmpty());
    EXPECT_EQ(readAll(await(cache->download(url))), body);
    EXPECT_EQ(m_server.requests(name), 2);
    // The first attempt sent 150000 bytes and the second all 400000, 550000 together. A download
    // resumed from the partial file would have sent less.
    EXPECT_EQ(m_server.bytesSent(name), 150000 + body.size());
}

TEST_F(FileCacheTest, ASecondCacheOnAFolderInUseLeavesTheOwnersFilesAlone) {
    const QByteArray body = bytesOf(100000, 4);
    m_server.serve(QStringLiteral("/owned"), {body, 200, "video/mp4", 300});
    const QString url = m_server.url(QStringLiteral("/owned"));
    auto owner = open();
    auto download = owner->download(url);
    ASSERT_TRUE(waitUntil([&] { return !namesIn(temporary()).isEmpty(); }));
    {
        // The second cache opens while the owner's temporary file is in use. If it tidied the
        // folder as an owner does at its start, it would delete that file and break the running
        // download.
        auto second = open();
        EXPECT_FALSE(second->ownsFolder());
        EXPECT_EQ(namesIn(temporary()).size(), 1);
    }
    EXPECT_EQ(readAll(await(std::move(download))), body);
    // Once the owner is gone the folder can be owned again.
    owner.reset();
    auto next = open();
    EXPECT_TRUE(next->ownsFolder());
    // The entry being there also shows that closing the second cache did not replace the owner's
    // index with an empty one.
    EXPECT_TRUE(next->contains(url));
}

TEST_F(FileCacheTest, ConcurrentRequestsForOneUrlShareOneDownload) {
    const QByteArray body = bytesOf(200000, 5);
    m_server.serve(QStringLiteral("/shared"), {body, 200, "video/mp4", 300});
    const QString url = m_server.url(QStringLiteral("/shared"));
    auto cache = open();

    // The vector has its full size from the start because the coroutines keep pointers to its
    // elements; growing it later would leave those pointers dangling.
    std::vector<std::optional<QString>> results(6);
    // The URL is taken by value so that the coroutine frame holds its own copy across the
    // suspension. The lambda captures nothing, since captures would live in the lambda object and
    // not in the frame.
    auto collect = [](FileCache *c, QString u, std::optional<QString> *out) -> QCoro::Task<> {
        *out = co_await c->download(u);
    };
    std::vector<QCoro::Task<>> tasks;
    for (auto &result : results) {
        tasks.push_back(collect(cache.get(), url, &result));
        // Mixing in startDownload makes twelve calls for the URL, six awaited and six not, and
        // both kinds must join the one request counted below.
        cache->startDownload(url);
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(results.begin(), results.end(), [](const auto &r) { return r; });
    }));
    for (const auto &result : results) {
        EXPECT_EQ(result, results.front());
    }
    EXPECT_EQ(m_server.requests(QStringLiteral("/shared")), 1);
    EXPECT_EQ(readAll(*results.front()), body);
    // Cached now: a later request does not go to the network.
    EXPECT_EQ(await(cache->download(url)), *results.front());
    EXPECT_EQ(m_server.requests(QStringLiteral("/shared")), 1);
}

TEST_F(FileCacheTest, TheIndexSurvivesAReopenWithSizesAndUseOrder) {
    for (const char *path : {"/a", "/b", "/c"}) {
        m_server.serve(QString::fromLatin1(path), {bytesOf(100000, path[1])});
    }
    const QString a = m_server.url(QStringLiteral("/a"));
    const QString b = m_server.url(QStringLiteral("/b"));
    const QString c = m_server.url(QStringLiteral("/c"));
    {
        auto cache = open();
        await(cache->download(a));
        await(cache->download(b));
        // a is now more recently used than b; the order is written on close.
        ASSERT_TRUE(cache->lookup(a));
    }
    {
        // The cap leaves room for the two stored files (200000 bytes) but not for a third: 300000
        // is over 250000, and dropping one file brings it back to 200000.
        auto reopened = open(250000);
        EXPECT_EQ(reopened->count(), 2);
        EXPECT_EQ(reopened->totalBytes(), 200000);
        const QList<kinu::media::FileCacheEntry> entries = reopened->entries();
        ASSERT_EQ(entries.size(), 2);
        // Entries come most recently used first. a was downloaded before b, so it can lead only if
        // the lookup counted as a use and that order was saved.
        EXPECT_EQ(entries[0].url, a);
        EXPECT_EQ(entries[1].url, b);
        // A third file goes over the cap: the least recently used one (b) makes room.
        await(reopened->download(c));
        EXPECT_TRUE(reopened->contains(a));
        EXPECT_FALSE(reopened->contains(b));
        EXPECT_TRUE(reopened->contains(c));
    }
    // A third opening shows that the eviction reached the index as well as the folder.
    auto again = open(250000);
    EXPECT_EQ(again->count(), 2);
    EXPECT_EQ(namesIn(files()).size(), 2);
}

TEST_F(FileCacheTest, EvictsLeastRecentlyUsedUnderTheCapAndRefusesFilesAboveIt) {
    const QString names[] = {QStringLiteral("/1"), QStringLiteral("/2"), QStringLiteral("/3"),
                             QStringLiteral("/4")};
    for (const QString &name : names) {
        m_server.serve(name, {bytesOf(100000, 9)});
    }
    m_server.serve(QStringLiteral("/huge"), {bytesOf(400000, 9)});
    // Three files of 100000 fit under 320000 and a fourth makes 400000, so exactly one must go.
    // The lookup of the first file below leaves the second as the oldest.
    auto cache = open(320000);
    auto url = [&](int i) {
        return m_server.url(names[i]);
    };
    await(cache->download(url(0)));
    await(cache->download(url(1)));
    await(cache->download(url(2)));
    ASSERT_TRUE(cache->lookup(url(0)));
    await(cache->download(url(3)));
    EXPECT_TRUE(cache->contains(url(0)));
    EXPECT_FALSE(cache->contains(url(1)));
    EXPECT_TRUE(cache->contains(url(2)));
    EXPECT_TRUE(cache->contains(url(3)));
    EXPECT_LE(cache->totalBytes(), 320000);
    EXPECT_EQ(namesIn(files()).size(), 3);

    // At 400000 bytes this file could not fit even in an empty cache. It is refused without
    // evicting anything, so the count stays at three.
    EXPECT_THROW(await(cache->download(m_server.url(QStringLiteral("/huge")))), std::runtime_error);
    EXPECT_EQ(cache->count(), 3);
    EXPECT_TRUE(namesIn(temporary()).isEmpty());
}

TEST_F(FileCacheTest, AFileThePlatformRemovedIsNoLongerAnEntry) {
    m_server.serve(QStringLiteral("/purged"), {bytesOf(1000, 6)});
    const QString url = m_server.url(QStringLiteral("/purged"));
    auto cache = open();
    const QString path = await(cache->download(url));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(cache->lookup(url), std::nullopt);
    EXPECT_EQ(cache->count(), 0);
    // The path is the same as before because it depends only on the folder and the URL text.
    EXPECT_EQ(await(cache->download(url)), path);
    EXPECT_EQ(m_server.requests(QStringLiteral("/purged")), 2);
}

// An entry whose file was cut short, grew or went outside the module is dropped, whether the
// cache finds it so when it opens or on a lookup, and the next visit fetches it again.
TEST_F(FileCacheTest, AnEntryWhoseFileIsMissingOrOfAnotherSizeIsDroppedAndFetchedAgain) {
    const QByteArray body = bytesOf(4000, 9);
    struct Case {
        const char *name;
        std::function<void(const QString &)> damage;
    };
    const Case cases[] = {
        {"cut short",
         [](const QString &path) {
             QFile(path).resize(1500);
         }},
        {"grown",
         [](const QString &path) {
             QFile file(path);
             file.open(QIODevice::Append);
             file.write("tail");
         }},
        {"removed",
         [](const QString &path) {
             QFile::remove(path);
         }},
    };
    // Counts the URLs stored so far over all runs, which share one folder. Halving it numbers the
    // cases, as each has two runs: 0 and 1 give row 0, 2 and 3 give row 1.
    int served = 0;
    for (const Case &c : cases) {
        const int row = served / 2;
        for (const bool reopen : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reopen ? " before opening" : " while open"));
            const QString name = QStringLiteral("/damaged/%1/%2").arg(row).arg(reopen);
            m_server.serve(name, {body});
            const QString url = m_server.url(name);
            auto cache = open();
            const QString path = await(cache->download(url));
            ++served;
            if (reopen) {
                // The cache is closed before the damage so that the new one meets it while
                // opening. By then the earlier entries are whole again, so only the damaged one is
                // missing: in the first such run served is 2 and the count 1.
                cache.reset();
                c.damage(path);
                cache = open();
                EXPECT_EQ(cache->count(), served - 1);
            } else {
                c.damage(path);
            }
            EXPECT_FALSE(cache->contains(url));
            EXPECT_EQ(cache->lookup(url), std::nullopt);
            // Dropping the entry also deletes the file of the wrong size, so nothing stays on disk
            // that the index does not account for.
            EXPECT_FALSE(namesIn(files()).contains(FileCache::fileNameFor(url)));
            EXPECT_EQ(readAll(await(cache->download(url))), body);
            EXPECT_EQ(m_server.requests(name), 2);
        }
    }
}

// An entry stored before the cache kept checksums, or with one of a kind it does not know, is
// read as it is (nothing stored is lost), gets its checksum at its first check, and is held to it
// from then on: damage done later, at the file's own size, drops it in a later run.
TEST_F(FileCacheTest, AnEntryWithoutAKnownChecksumGetsOneAtItsFirstCheckAndIsHeldToIt) {
    const QByteArray body = bytesOf(300000, 3);
    // The undefined value stands for an entry with no checksum key at all; the other has a prefix
    // different from the "xxh3:" the cache writes.
    const QJsonValue earlier[] = {QJsonValue(QJsonValue::Undefined),
                                  QJsonValue(QStringLiteral("sha1:0123456789abcdef"))};
    int row = 0;
    for (const QJsonValue &checksum : earlier) {
        SCOPED_TRACE(checksum.isUndefined() ? "no checksum" : "another kind of checksum");
        const QString name = QStringLiteral("/earlier/%1").arg(++row);
        m_server.serve(name, {body});
        const QString url = m_server.url(name);
        QString path;
        {
            auto cache = open();
            path = await(cache->download(url));
        }
        QFile index(m_folder.filePath(QStringLiteral("index.json")));
        ASSERT_TRUE(index.open(QIODevice::ReadWrite));
        QJsonObject document = QJsonDocument::fromJson(index.readAll()).object();
        QJsonArray entries = document.value(QStringLiteral("entries")).toArray();
        // QJsonValueRef refers into the array, so assigning to item changes entries itself. The
        // array is still a copy of the one in document and has to be inserted again afterwards.
        for (QJsonValueRef item : entries) {
            QJsonObject entry = item.toObject();
            if (entry.value(QStringLiteral("url")).toString() == url) {
                ASSERT_TRUE(entry.value(QStringLiteral("checksum")).toString().startsWith("xxh3:"));
                entry.remove(QStringLiteral("checksum"));
                if (!checksum.isUndefined()) {
                    entry.insert(QStringLiteral("checksum"), checksum);
                }
                item = entry;
            }
        }
        document.insert(QStringLiteral("entries"), entries);
        // The file is emptied first because the new text can be shorter than the old, and a
        // leftover tail would make the JSON invalid.
        index.resize(0);
        index.write(QJsonDocument(document).toJson());
        index.close();

        {
            auto cache = open();
            EXPECT_EQ(cache->count(), row);
            // With nothing known to compare against, verify accepts the file and returns its path.
            // The checksum it records must reach the index when this scope closes the cache, since
            // the last part of the test relies on it.
            EXPECT_EQ(await(cache->verify(url)), path);
        }
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Overwrites 64 bytes at offset 150000 and leaves the size at 300000, so a size check
            // cannot notice. At most one byte in 256 of the pattern is already 0xff, so the
            // content surely changes.
            file.seek(body.size() / 2);
            file.write(QByteArray(64, '\xff'));
        }
        auto cache = open();
        EXPECT_EQ(await(cache->verify(url)), std::nullopt);
        EXPECT_FALSE(cache->contains(url));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(readAll(await(cache->download(url))), body);
        EXPECT_EQ(m_server.requests(name), 2);
    }
}

TEST_F(FileCacheTest, RemoveClearAndAnUnreadableIndex) {
    m_server.serve(QStringLiteral("/x"), {bytesOf(1000, 7)});
    m_server.serve(QStringLiteral("/y"), {bytesOf(1000, 8)});
    m_server.serve(QStringLiteral("/late"), {bytesOf(1000, 8), 200, "video/mp4", 500});
    const QString x = m_server.url(QStringLiteral("/x"));
    const QString y = m_server.url(QStringLiteral("/y"));
    {
        auto cache = open();
        await(cache->download(x));
        await(cache->download(y));
        cache->remove(x);
        EXPECT_FALSE(cache->contains(x));
        EXPECT_TRUE(cache->contains(y));
        EXPECT_EQ(namesIn(files()).size(), 1);

        // Clearing stops a download under way: its waiters fail, nothing is added later.
        auto late = cache->download(m_server.url(QStringLiteral("/late")));
        cache->clear();
        EXPECT_THROW(await(std::move(late)), std::runtime_error);
        EXPECT_EQ(cache->count(), 0);
        EXPECT_TRUE(namesIn(files()).isEmpty());
        // Shows that a cleared cache still works, and leaves one indexed file on disk for the
        // unreadable index to lose.
        await(cache->download(y));
    }
    QFile index(m_folder.filePath(QStringLiteral("index.json")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The JSON breaks off inside the first entry, as after an interrupted write. It is written
    // after the cache has closed, so that closing cannot overwrite it.
    index.write("{\"version\":1,\"entries\":[{\"url\":");
    index.close();
    auto reopened = open();
    EXPECT_EQ(reopened->count(), 0);
    // Without a readable index the stored file is unknown to the cache, and it is removed like the
    // unindexed one in the kill test.
    EXPECT_TRUE(namesIn(files()).isEmpty());
}

} // namespace
