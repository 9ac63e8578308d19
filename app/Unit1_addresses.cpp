#include "app/Unit1.h"

void TForm1::JvCheckListBox1Click() {}
void TForm1::JvDragDrop1Drop(const QStringList &) {}
void TForm1::Enregistrerlesmodifications1Click() {}
void TForm1::mnu_EMAILS_editClick() {}
void TForm1::MenuItem1Click() {}
void TForm1::rier1Click() {}
void TForm1::Majuscules1Click() {}
void TForm1::Minuscules1Click() {}
void TForm1::Supprimerlesetles1Click() {}
void TForm1::Raffraichir1Click() {}
