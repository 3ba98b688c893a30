// The message of a data file that could not be written or put in place.
#include "PrintJob.h"

#include "SeqFile.h"

#include <QFile>

namespace printjob {

QString DataFileErrorText(const orr::SeqFile& file, const QString& name)
{
    const std::string& text = file.error().text;
    QString message = QString::fromStdString(text.empty() ? std::string("Device I/O error") : text) +
                      QStringLiteral(": ") + name;
    if (!file.keptPath().empty())
        message += QStringLiteral("\nThe rows written are kept in the file ") +
                   QFile::decodeName(QByteArray::fromStdString(file.keptPath())) + QStringLiteral(".");
    return message;
}

} // namespace printjob
