// Fuzz entry of the FTP reply and listing readers: any bytes from a server must give replies
// and names, nothing else.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/net/FtpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ov::FtpReplyReader reader;
    // Split where a zero byte stands, as the connection may deliver lines in pieces.
    for (const QByteArray& piece : bytes.split('\0'))
        reader.feed(piece);
    reader.finish();
    qsizetype lines = reader.rawLines().size();
    for (const ov::FtpReply& r : reader.replies())
        lines += r.lines.size() + r.code;
    lines += ov::ftpListingNames(bytes, QStringLiteral("/out/")).size();
    (void)lines;
    return 0;
}
