/*
 * Turns a caught exception into text by its type, then shows it in a modal box captioned from the
 * executable's name; ShowErrorBox returns once the user closes the box.
 */
#include "platform/qt/ErrorBox.h"

#include "platform/ConvertError.h"
#include "platform/ErrorMessage.h"
#include "platform/qt/Cp1251Text.h"
#include "platform/qt/PlatformErrors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // With no dot indexOf gives -1, so the whole name is kept; "PLAN.v2.exe" is cut to "PLAN" and
    // returned as "Plan".
    name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    return name.left(1) + name.mid(1).toLower();
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && NeedsFullStop(message.back().unicode())) return message + '.';
    return message;
}

QString MessageOf(const std::exception& error) {
    // Tested first to take the stored QString: what() holds the same message as UTF-8, which the
    // local 8-bit decoding below could misread.
    if (const auto* platformError = dynamic_cast<const EPlatformError*>(&error)) return platformError->message();
    if (dynamic_cast<const EConvertError*>(&error)) return FromCp1251(error.what());
    return QString::fromLocal8Bit(error.what());
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message), QMessageBox::Ok, parent);
    box.exec();
}
