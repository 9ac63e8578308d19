#include "app/Unit1.h"

void TForm1::Memo_MSGKeyPress(QChar &) {}
void TForm1::Memo_SIGNKeyPress(QChar &) {}
void TForm1::panel_msgButtonClick(CaptionPanel::CaptionButton) {}
void TForm1::panel_SIGNButtonClick(CaptionPanel::CaptionButton) {}
void TForm1::FileList_SIGNChange() {}
void TForm1::Raffraichir2Click() {}
void TForm1::drop_SIGNDrop(const QStringList &) {}
