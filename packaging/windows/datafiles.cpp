// The installer's and the uninstaller's judge of a teacher's data file: is
// it, byte for byte, a version some release shipped?
//
//   datafiles.exe FILE LIST
//
// LIST holds the SHA-256 of every shipped version, one "<hex>  <name>" line
// each as sha256sum writes them ("#" starts a comment). Exit code 0: FILE is
// one of them, so it may be replaced or removed; 1: it is not (a teacher
// edited it), so it stays; 2: FILE cannot be read; 3: LIST cannot be read.
// Runs hidden from the installer, so it prints nothing.
#include <windows.h>

#include <bcrypt.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool readAll(const wchar_t *name, std::string &bytes)
{
    HANDLE file = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = GetFileType(file) == FILE_TYPE_DISK;
    std::vector<char> buffer(65536);
    while (ok) {
        DWORD got = 0;
        ok = ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != 0;
        if (!ok || got == 0)
            break;
        bytes.append(buffer.data(), got);
    }
    CloseHandle(file);
    return ok;
}

// Lower-case hex, as sha256sum writes it; empty when the system cannot hash.
std::string sha256(const std::string &bytes)
{
    unsigned char digest[32];
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return {};
    const bool done = BCRYPT_SUCCESS(BCryptHash(
        algorithm, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char *>(bytes.data())),
        static_cast<ULONG>(bytes.size()), digest, sizeof digest));
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!done)
        return {};
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char b : digest) {
        text += hex[b >> 4];
        text += hex[b & 15];
    }
    return text;
}

bool listed(const std::string &sum, const std::string &list)
{
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(start, end - start);
        if (!line.empty() && line[0] != '#' && line.compare(0, sum.size(), sum) == 0
            && (line.size() == sum.size() || line[sum.size()] == ' '))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return 3;
    std::string list;
    if (!readAll(argv[2], list))
        return 3;
    std::string bytes;
    if (!readAll(argv[1], bytes))
        return 2;
    const std::string sum = sha256(bytes);
    // Without a checksum nothing is known to be shipped: the file stays.
    return !sum.empty() && listed(sum, list) ? 0 : 1;
}
