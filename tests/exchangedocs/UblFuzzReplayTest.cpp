#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

#include "../../fuzz/ubl/UblInvoiceWalk.h"
#include "support/QtPrint.h"

// Replays the committed fuzz corpus through the fuzz target's parse and walk: every file must
// come back as read or as a model error, never a crash.
TEST(UblFuzzReplay, CorpusParsesOrFailsCleanly) {
    // Lines read, or -1 where the model reports an error.
    const std::map<QString, int> expected = {
        {"bad-utf8.xml", -1},  // refused, not read with replacement characters
        {"bare-invoice.xml", 2},
        {"deep-cycle.xml", 1},
        {"empty.xml", -1},
        {"entities.xml", -1},  // a document type declaring entities is refused
        {"envelope-declared-outside.xml", 0},
        {"envelope-without-invoice.xml", -1},
        {"enveloped-invoice.xml", 1},
        {"mixed-text.xml", -1},
        {"no-namespace.xml", -1},
        {"prefixed.xml", 1},
        {"truncated.xml", -1},
        {"utf16-bom.xml", 0},
        {"wrong-root.xml", -1},
    };
    const QDir corpus(QStringLiteral(OV_SOURCE_DIR "/fuzz/ubl/corpus"));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), int(expected.size()));
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        ov::test::ubl::InvoiceRead read;
        const bool ok = ov::test::ubl::parseAndWalk(file.readAll(), &read);
        auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << name.toStdString() << " has no expectation";
        EXPECT_EQ(ok ? int(read.lines.size()) : -1, it->second) << name.toStdString();
    }
}
