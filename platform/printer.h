#pragma once
// The printer LPT1: a spool file LPT1.PRN in the output directory, opened for appending when
// first used. Bytes go there exactly as sent; a line that would run past the line width
// (80, or 132 in condensed print) continues on the next line, as the PC printer port did.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/report_encoding.h"

inline constexpr int PRINTER_NARROW_WIDTH = 80;
inline constexpr int PRINTER_WIDE_WIDTH = 132;
inline constexpr const char* PRINTER_SPOOL_NAME = "LPT1.PRN";

class Printer {
  public:
    virtual ~Printer() = default;
    virtual void send(std::string_view bytes) = 0;
    virtual void setLineWidth(int width) = 0;
    // Makes the printer ready before the first line, so that a fault shows when printing is
    // switched on; throws FatalError when it cannot be used.
    virtual void open() {}
    // Lets go of the printer after a fault; the next line or open() tries again.
    virtual void close() {}
    // What was sent reaches the spool now; fatal on failure.
    virtual void flush() {}
    // True once after an open that cut off a character the UTF-8 spool ended inside.
    virtual bool takePartialCharacterCut() { return false; }
};

// Applies the line width to a byte stream; shared by the spool printer and the test double.
class LineWidthFilter {
  public:
    void setWidth(int width) { width_ = width; }
    std::string apply(std::string_view bytes);

  private:
    int width_ = PRINTER_NARROW_WIDTH;
    int column_ = 0;
};

class SpoolPrinter : public Printer {
  public:
    // outputPath gives the current output directory ("C:\OUT\") when the spool is first opened.
    SpoolPrinter(FileSystem& files, std::function<std::string()> outputPath,
                 ReportEncoding encoding = ReportEncoding::Cp437);
    void send(std::string_view bytes) override;
    void setLineWidth(int width) override { filter_.setWidth(width); }
    // Opens the spool (again, when its file has gone); a spool that holds text of the other
    // encoding is not appended to, nor one another run holds (FileInUse).
    void open() override;
    void close() override { spool_.reset(); }
    void flush() override;
    bool takePartialCharacterCut() override;

  private:
    FileSystem& files_;
    std::function<std::string()> outputPath_;
    ReportEncoding encoding_;
    std::unique_ptr<AppendFile> spool_;
    bool partialCharacterCut_ = false;
    LineWidthFilter filter_;
};

// Test double: keeps what would reach the paper.
class CapturePrinter : public Printer {
  public:
    void send(std::string_view bytes) override { bytes_ += filter_.apply(bytes); }
    void setLineWidth(int width) override { filter_.setWidth(width); }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
    LineWidthFilter filter_;
};
