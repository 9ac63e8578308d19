#include "app/Unit1.h"

void TForm1::Edit1Change() {}
void TForm1::Edit1KeyPress(QChar &) {}
void TForm1::btn_NEXTClick() {}
void TForm1::FormKeyPress(QChar &) {}
void TForm1::Rechercher1Click() {}
