#pragma once

#include "server/Lord.h"

namespace server {

/// The markup of a body that is one plain GBK text.
std::string MailBody(std::string_view text);

/// Puts the mail into the inbox and answers its id.
int DeliverMail(Lord& lord, Mail mail);
/// A mail from the system, with or without attachments. Texts are plain GBK.
int DeliverSystemMail(Lord& lord, std::string_view title, std::string_view text,
                      std::vector<SResItem> attachments = {});
/// Sends the body, the read flag and the attachments as they are now.
void SendMailDetail(Lord& lord, int id);

void StartMail(Lord& lord);
void SendMails(Lord& lord);

} // namespace server
