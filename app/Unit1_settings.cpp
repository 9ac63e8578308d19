#include "app/Unit1.h"

void TForm1::FormCreate()
{
    INI_GETExecute();
}

void TForm1::INI_GETExecute() {}

void TForm1::FormShow() {}

void TForm1::FormClose()
{
    INI_SAVEExecute();
}

void TForm1::INI_SAVEExecute() {}
