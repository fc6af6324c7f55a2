#pragma once
// Printing a finished PDF document on a printer the user picked by name, rather than on the program's printer: the
// workshop's papers go each to its own printer (the labels to the label printer, the work order to the office's).

#include <QByteArray>
#include <QString>
#include <QStringList>

// The printers the printing system offers, the default one first. Throws EInOutError when it cannot be reached.
QStringList PrinterQueues();

// One job of the whole document on `queue`, on `media` where it names a paper (IPP's name, "Custom.58x40mm"). Throws
// EInOutError when the queue is missing, stopped, refusing jobs or out of reach, or when it does not take the job.
void PrintPdfOnQueue(const QString& queue, const QByteArray& pdf, const QString& media);

// IPP's name of A4, the paper of the work order and the supplier's list.
inline const QString kA4Media = QStringLiteral("iso_a4_210x297mm");
