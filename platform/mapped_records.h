#pragma once
// A record file whose records are copied to and from a shared mapping of the file, so reading
// or overwriting a record is a memory copy instead of a system call; a write that lengthens the
// file goes through the file, as then its length changes too. The file's bytes and length after
// each write are those of a plain write at the record's place. Room is reserved on disk before
// the mapping reaches it, so a full disk fails the write that needs the room (FatalError)
// instead of the later writing-back of a page; a file cut short by somebody else under the
// mapping fails the read or write that meets it the same way.
#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/files.h"

inline constexpr off_t MAPPED_RESERVE_CHUNK = 64 * 1024;  // room reserved at a time

// Reserves the bytes from offset on for later writes without changing the file's length;
// 0, or the errno that says why not.
using ReserveRoom = int (*)(int fd, off_t offset, off_t length);
int reserveFileRoom(int fd, off_t offset, off_t length);

// The mapped record file over fd, which it then owns. Null, fd left to the caller, where the
// file system does not keep reserved room for overwrites or the first reservation is refused.
std::unique_ptr<RecordFile> openMappedRecords(int fd, const std::string& path, int recordLength,
                                              ReserveRoom reserve = reserveFileRoom);
