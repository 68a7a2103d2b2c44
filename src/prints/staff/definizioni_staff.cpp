/*
 * Reads, writes and applies the saved print definitions of the staff window, with the column
 * widths and the parameters kept in the same shared ini file. A definition is one text between
 * bars: a title, five area fields of two-digit field codes, then two flags. Loading fills Arrays
 * from the file, and the default procedures then fill what came back empty. Choosing a definition
 * spreads it over Arrays and the controls, and saving joins them again in the same layout, then
 * reloads the file and the list.
 */
#include "prints/staff/definizioni_staff.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"
#include "platform/ambiente/ambiente.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/valori.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace prints::staff {

// In the first entry the title is followed by area 0 with codes 00, 01, 02 and so on, four empty
// areas and the flags 1 and 1. Empty areas must keep their bars, because the reader finds each
// field by counting them.
const QStringList& Stampe_Predefinite() {
  static const QStringList stampe = {
      QStringLiteral("|Elenco Personale con dati anagrafici |0001020304050607080916|||||1|1|"),
      QStringLiteral("|Elenco Personale con dati di residenza|00010304051112131516|||||1|1|"),
      QStringLiteral("|Elenco Personale con dati di domicilio|00010304051718192122|||||1|1|"),
      QStringLiteral("|Elenco Personale con dati contabili|0001|||02030405060708090100||1|1|"),
      QStringLiteral(
          "|Elenco personale con dettaglio servizi nel periodo selezionato|0304|00010304070809||||1|1|"),
      QStringLiteral("|Elenco personale con dettaglio assenze  del periodo "
                     "selezionato|0304||0001020304050607080910|||1|1|"),
      QStringLiteral("|Elenco personale con dettaglio assenze con assegni ridotti  nel periodo "
                     "selezionato|0304||00010203040506070809101121|||1|1|"),
      QStringLiteral("|Certificato di servizio semplificato||19000103040708091036||||1|1|"),
      QStringLiteral("|Certificato di servizio semplificato con dettaglio materie e "
                     "classi||1900010304070836303132||||1|1|"),
      QStringLiteral("|Certificato di servizio semplificato con dettaglio scuole "
                     "complementari||1900010304070836333435||||1|1|"),
      QStringLiteral("|Certificato assenze del personale con dettaglio assenze del periodo "
                     "selezionato|||000102030405060708091011141720|||1|1|"),
  };
  return stampe;
}

// One text for each area, two digits for each column in field code order: area 0 begins "040616",
// so code 0 is 4 wide, code 1 is 6 and code 2 is 16. The last area has no default widths.
const std::array<QString, 5>& Lunghezze_Predefinite() {
  static const std::array<QString, 5> lunghezze = {
      QStringLiteral("0406163030011620031010200305203820200305203820032016401010101010"),
      QStringLiteral("101010060505050230302020202030302020500906101010201006101010200505200506"),
      QStringLiteral("1010300306030603060406101002020610402010"),
      QStringLiteral("1002300520101015082015020501101010101010"),
      QString(),
  };
  return lunghezze;
}

const QStringList& Chiavi_Parametri_TFR() {
  static const QStringList chiavi = {QStringLiteral("Path_Files"), QStringLiteral("Nomi_Files"),
                                     QStringLiteral("Nomine_Esc"), QStringLiteral("Qua_Inpdap"),
                                     QStringLiteral("Data_CodMe")};
  return chiavi;
}

// The fixed length of each parameter, in the order of Chiavi_Parametri_TFR; 0 leaves the value as
// it was read.
const std::array<int, 5>& Lunghezze_Parametri_TFR() {
  static const std::array<int, 5> lunghezze = {0, 80, 24, 44, 20};
  return lunghezze;
}

// Defaults for the first four keys only, since the fifth depends on the school. They are put in
// after the load has padded the values, so the last three are written here at their full lengths
// of 80, 24 and 44.
const std::array<QString, 4>& Parametri_TFR_Predefiniti() {
  static const std::array<QString, 4> predefiniti = {
      QStringLiteral("C:\\EXPORT\\"),
      QStringLiteral("ANADIP.TXT          NOMINE.TXT          ASSENZE0.TXT        ASSENZER.TXT        "),
      QStringLiteral("R01N08N09N10X01         "),
      QStringLiteral("K9K4K4K6K7K5K4K7K3K2ATK1COGUACIFK8K4K2K1K2  "),
  };
  return predefiniti;
}

// The date part takes 10 characters and the school code at most 10, which fills the length of 20
// set for this key: "ABCD123456" gives "00/00/0000abcd123456".
QString Parametro_Data_CodMe(const QString& Cod_Mec_Scuola) {
  return QStringLiteral("00/00/0000") + Cod_Mec_Scuola.left(10).toLower();
}

void Dividi_Lunghezze(const QString& stringa, std::span<int> larghezze) {
  // Stops at the end of the shorter side. Widths beyond the end of the text keep their values, so
  // an empty text changes nothing.
  for (std::size_t c = 0; c < larghezze.size() && qsizetype(2 * c) < stringa.size(); ++c)
    larghezze[c] = int(Valore_Iniziale(stringa.mid(qsizetype(2 * c), 2)));
}

// ---- The window's procedures --------------------------------------------------------------------

void QVDISTDI::leggi_Parametri_Area() {
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  try {
    // Both arrays are emptied first, so that an entry the file does not hold stays empty and can
    // be recognised as missing.
    Arrays.Stampe_Salvate.fill(QString());
    Arrays.Lunghezze_Campi_Aree.fill(QString());
    int letti = output::Leggi_Stampe_Salvate(file, Sezione_Selezioni_Dipendenti, Arrays.Stampe_Salvate);
    if (letti == 0) {
      // Written once: a file that takes none of them leaves the list empty.
      const QStringList& predefinite = Stampe_Predefinite();
      for (int i = 0; i < predefinite.size(); ++i)
        output::Scrive_Stampa_Salvata(ambiente_, file, Sezione_Selezioni_Dipendenti, i, predefinite.at(i));
      letti = output::Leggi_Stampe_Salvate(file, Sezione_Selezioni_Dipendenti, Arrays.Stampe_Salvate);
    }
    output::Leggi_Lunghezze_Campi(file, Sezione_Lunghezze_Dipendenti, output::Chiavi_Lunghezze_Dipendenti(),
                                  Arrays.Lunghezze_Campi_Aree);
    const QStringList& chiavi = Chiavi_Parametri_TFR();
    for (int k = 0; k < chiavi.size(); ++k) {
      QString valore = shell::Leggi_Ini(chiavi.at(k), QString(), Sezione_Parametri_TFR, file);
      const int lunghezza = Lunghezze_Parametri_TFR()[std::size_t(k)];
      // Pads or cuts to the exact length. A missing key thus becomes a run of blanks, not an empty
      // text, which is why the defaults are decided on the trimmed value.
      if (lunghezza > 0) valore = valore.leftJustified(lunghezza, QLatin1Char(' '), true);
      Arrays.Parametri_Form[std::size_t(k)] = valore;
    }
  } catch (const platform::Errore& e) {
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                      QStringLiteral(" in leggi_Parametri_Area"));
    // Raised after the message, so the callers do not go on with half-loaded arrays.
    throw shell::Fine_Programma();
  }
}

void QVDISTDI::applicaDefaultLunghezze() {
  for (int k = 0; k < 5; ++k) {
    QString& stringa = Arrays.Lunghezze_Campi_Aree[std::size_t(k)];
    // The default goes into the text before it is split, so the text and the numeric widths agree.
    if (stringa.isEmpty()) stringa = Lunghezze_Predefinite()[std::size_t(k)];
    Dividi_Lunghezze(stringa, Lunghezze.area(k));
  }
}

void QVDISTDI::applicaDefaultParametri() {
  for (std::size_t k = 0; k < 4; ++k)
    if (Arrays.Parametri_Form[k].trimmed().isEmpty())
      Arrays.Parametri_Form[k] = Parametri_TFR_Predefiniti()[k];
}

void QVDISTDI::Riempi_Stampa_Sel() {
  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Arrays.Stampe_Salvate);
}

void QVDISTDI::Passa_A_Form_La_Selezione(int indice) {
  if (indice < 0 || indice >= output::Massimo_Stampe_Salvate) return;
  // Raised while the controls are set from code and lowered on both ways out below; a new return
  // in between must lower it too.
  Arrays.Caricamento_In_Corso = 1;
  for (const int i : Da_Anagrafico.indexes()) Da_Anagrafico(i).setValue(0);
  // Dropping the leading bar makes the title field 0, the five areas fields 1 to 5 and the flags
  // what follows.
  const QString testo = Arrays.Stampe_Salvate[std::size_t(indice)].mid(1);
  if (testo.trimmed().isEmpty()) {
    Arrays.Caricamento_In_Corso = 0;
    return;
  }
  // A definition edited by hand may lack bars: the missing fields read as empty.
  const QStringList campi = testo.split(QLatin1Char('|'));
  const auto campo = [&campi](qsizetype i) { return i < campi.size() ? campi.at(i) : QString(); };
  Intesta_Stampa.setText(campo(0));
  for (int k = 0; k < 5; ++k) Arrays.Campi_Selezionati[std::size_t(k)] = campo(k + 1).trimmed();
  // The flags: the first and the third character after the area fields.
  const QStringList resto = campi.mid(6);
  // For a definition that ends in "|1|1|" this gives "1|1|", with the flags at positions 0 and 2.
  // Each flag is a single character, and a value outside 0 to 2 counts as 0.
  const QString flag = resto.join(QLatin1Char('|'));
  const auto valoreFlag = [](const QString& carattere) {
    const int v = int(Valore_Iniziale(carattere));
    return v >= 0 && v <= 2 ? v : 0;
  };
  Riga_Sep.setValue(valoreFlag(flag.mid(0, 1)));
  St_Totali.setValue(valoreFlag(flag.mid(2, 1)));

  for (int k = 0; k < 5; ++k) {
    Arrays.Campi_In_Stampa[std::size_t(k)] = Arrays.Campi_Selezionati[std::size_t(k)];
    if (k >= 1)
      Vis_Sel(k - 1).setText(Arrays.Campi_Selezionati[std::size_t(k)].isEmpty() ? QStringLiteral("No")
                                                                                : QStringLiteral("Si"));
  }
  // Vis_Sel(0) and Vis_Sel(1) stand for areas 1 and 2. With neither in the print the period is
  // reset as well as disabled, so no dates or filters of an earlier choice remain.
  if (Vis_Sel(0).text() != QLatin1String("Si") && Vis_Sel(1).text() != QLatin1String("Si")) {
    Da_Data.setText(QStringLiteral("00/00/0000"));
    A_Data.setText(QStringLiteral("00/00/0000"));
    Data_Dal.clear();
    Data_Al.clear();
    Stampo_Anno_Precedente.setValue(0);
    Filtra_x_Prot.setValue(0);
    Frm_Periodo.setEnabled(false);
  } else {
    Frm_Periodo.setEnabled(true);
  }
  const QString& anagrafico = Arrays.Campi_Selezionati[0];
  // Steps through the codes two digits at a time: "000103" ticks boxes 0, 1 and 3. An odd last
  // digit is left out.
  for (qsizetype p = 0; p + 1 < anagrafico.size(); p += 2) {
    const int codice = int(Valore_Iniziale(anagrafico.mid(p, 2)));
    // A code without a box (edited by hand) ticks nothing; it still prints as a blank column.
    if (!Da_Anagrafico.contains(codice)) continue;
    Da_Anagrafico(codice).setValue(1);
    if (codice > 26) LR(codice - 27).setEnabled(true);
  }
  Arrays.Caricamento_In_Corso = 0;
}

void QVDISTDI::Salva_Definizione_Stampa(int& Annullato) {
  Annullato = 0;
  try {
    Archivio = shell::File_Ini_Condiviso(ambiente_);
    Paragrafo = Sezione_Selezioni_Dipendenti;
    // Becomes 1 as soon as one area holds fields, which tells the check below whether the
    // definition prints anything.
    int modo = 0;
    const QString barra = QStringLiteral("|");
    // Builds the layout that Passa_A_Form_La_Selezione reads: title "T", area 0 "0001" and flags 1
    // and 0 give "|T|0001|||||1|0|".
    QString definizione = barra + Intesta_Stampa.text() + barra;
    for (std::size_t k = 0; k < 5; ++k) {
      if (!Arrays.Campi_In_Stampa[k].trimmed().isEmpty()) {
        modo = 1;
        definizione += Arrays.Campi_In_Stampa[k];
      }
      definizione += barra;
    }
    definizione += QString::number(Riga_Sep.value()) + barra + QString::number(St_Totali.value()) + barra;
    output::Verifica_Stampa_esistente(ambiente_, Annullato, modo, definizione, Archivio, Paragrafo);
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Definizione_Stampa"), e);
  }
}

void QVDISTDI::tastoSalvaStampa() {
  try {
    if (Intesta_Stampa.text().trimmed().isEmpty()) return;
    int Annullato = 0;
    Salva_Definizione_Stampa(Annullato);
    if (Annullato != 0) return;
    // The reload empties the arrays before it reads the file, so the defaults have to be applied
    // again after it and before the list is refilled.
    leggi_Parametri_Area();
    // What the file does not hold keeps the default the load gave it.
    for (std::size_t k = 0; k < 5; ++k)
      if (Arrays.Lunghezze_Campi_Aree[k].isEmpty())
        Arrays.Lunghezze_Campi_Aree[k] = Lunghezze_Predefinite()[k];
    applicaDefaultParametri();
    // applicaDefaultParametri covers only the first four parameters; the fifth is made here from
    // the current school code.
    if (Arrays.Parametri_Form[4].trimmed().isEmpty())
      Arrays.Parametri_Form[4] = Parametro_Data_CodMe(shell::globali(ambiente_).Cod_Mec_Scuola);
    Riempi_Stampa_Sel();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

}  // namespace prints::staff
