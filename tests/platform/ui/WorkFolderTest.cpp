#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/ui/WorkFolder.h"
#include "support/QtPrint.h"

TEST(WorkFolderTest, CleanFileNameMakesAPlainName) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"{6F9619FF-8B86-D011-B42D-00C04FC964FF}", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}"},
        {"23341300EX000123", "23341300EX000123"},
        {"FTR/2024/15", "FTR_2024_15"},
        {"..\\..\\Windows\\win.ini", ".._.._Windows_win.ini"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"satır\nsonu", "satır_sonu"},
        {"İŞLEM Ğüşıöç.xml", "İŞLEM Ğüşıöç.xml"},
        {"..", "_"},
        {".", "_"},
        {"", "_"},
        {"  ", "_"},
        {"ad. ", "ad"},
        {"CON", "_CON"},
        {"nul.txt", "_nul.txt"},
        {"COM1.xml", "_COM1.xml"},
        {"CONSOLE.xml", "CONSOLE.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ov::cleanFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(WorkFolderTest, WorkFileLiesInTheWorkFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ov::setWorkFolder(dir.path());
    EXPECT_EQ(ov::workFolder(), dir.path());
    EXPECT_EQ(ov::workFile("FaturaGrid.ini"), QDir(dir.path()).filePath("FaturaGrid.ini"));
    EXPECT_EQ(ov::workFile("../x.xml"), QDir(dir.path()).filePath(".._x.xml"));
    ov::setWorkFolder({});
    EXPECT_NE(ov::workFolder(), dir.path());
}

TEST(WorkFolderTest, DefaultIsAWritableFolder) {
    const QString folder = ov::workFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(folder).exists());
    QFile f(QDir(folder).filePath("ov_workfolder_test.tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.remove();
}
