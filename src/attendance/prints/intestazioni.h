#pragma once

#include "attendance/prints/stato_stampa.h"

#include <QString>
#include <QVariant>

namespace platform {
class Ambiente;
}

// The page headings of the attendance prints other than the sheets: lines 1 to 3 the frame with the
// school and the page number, 4 the title with the selections, 5 the rule, 6 and 7 the column titles.
namespace attendance::prints {

// The selections and the employee the title line reads.
struct Selezioni_Intestazione {
  int Sce_St = 0;
  QString Mese;  // the month's name
  QString Anno;
  QString Cod_In, Cod_Fi;
  int Tp_st = 0;  // 0 Ata, 1 Doc, 2 Doc.+Ata
  bool Sede_Scelta = false;
  QString Dt_Da, Dt_A;  // "dd/mm/yyyy"
  QString Id_Op, Segno, Id_Ora, T_EU;
  bool No_Prese_In_Carico = false;
  bool Solo_Da_Utente = false;
  bool Stampa_Tutto = false;
  // The employee being listed (kinds 2 and 4).
  QString fs_dip_cogn, fs_dip_nome;
  QVariant fs_dip_cod_st;
};

// Lines 5 to 7 of the summary (132 characters) and of the notes listing (127), always with "|".
void Prepara_Intestazione_X_Riepilogo(Stato_Stampa& s);
void Prepara_Intestazione_X_St_04(Stato_Stampa& s);
// Lines 5 to 7 of a punch listing from its column layout: element 0 by employee (kind 2), 1 by day
// (kind 3), with the window's separator.
void Prepara_Intestazione_X_St_02(Stato_Stampa& s, const Selezioni_Intestazione& sel);
void Prepara_Intestazione_X_St_03(Stato_Stampa& s, const Selezioni_Intestazione& sel);

// Lines 1 to 4 for the print kind of `sel` (kind 1 builds its lines 5 to 7 first); `giorno` is the
// day's text of the listing by day. The school text is that of Cod_Sede_Orari when a site is chosen,
// else the main school's Cod_Mec_Scuola.
void Premessa_Intestazione(platform::Ambiente& ambiente, Stato_Stampa& s, const Selezioni_Intestazione& sel,
                           const QString& giorno);

// "tipo - nome - comune (pr) - Cod.Mec.:cod_mec" of a school; `descrizione` is left as it was when the
// school does not exist (after the error message).
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& codice, QString& descrizione);
// One datum of a municipality: 1 name, 2 province, 3 postcode, 4 "name (pr)"; empty when none.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descrizione);

}  // namespace attendance::prints
