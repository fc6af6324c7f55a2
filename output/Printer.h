#pragma once
// The program's printer: the system's default printer as found at the first print, which stays in
// use for the rest of the run, and the one job that may be open on it.

#include <QPageLayout>
#include <QString>

class CupsScheduler;

class Printer {
public:
    // The printer in use, ready to take a job.
    struct Ready {
        QString queue;
        QPageLayout pageLayout;  // its default paper and printable area
    };

    // Looks the default printer up on first use and checks that the printer in use can take a job.
    // Throws EPrinter when there is no default printer, when the printing system fails while the
    // default printer is looked up, or when the printer in use no longer exists (the next open
    // then looks the default printer up again). Throws EInOutError when the printer in use cannot
    // take a job now: stopped, refusing jobs, or the printing system out of reach.
    Ready open(CupsScheduler& cups);

    bool jobOpen() const { return jobOpen_; }
    void setJobOpen(bool open) { jobOpen_ = open; }

private:
    QString inUse_;
    bool jobOpen_ = false;
};

// The one printer of the program, created at the first print.
Printer& ThePrinter();

// Marks the printer's job open for as long as it lives; throws EPrinter "Printing in progress"
// when a job is open already.
class PrinterClaim {
public:
    explicit PrinterClaim(Printer& printer);
    ~PrinterClaim();
    PrinterClaim(const PrinterClaim&) = delete;
    PrinterClaim& operator=(const PrinterClaim&) = delete;

private:
    Printer& printer_;
};
