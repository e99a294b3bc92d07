/*
 * Builds the widget under its parent and keeps the icon path.
 */
#include "attachments.h"

Attachments::Attachments(const QString &iconPath, QWidget *parent) : QWidget(parent), iconPath(iconPath) {}

void Attachments::addFile(const MessagePart &) {}
