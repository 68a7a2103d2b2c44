// The page heading of the payroll print: the columns of the chosen sections, the school and the
// title.

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "output/scelta_campi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "prints/payroll/titoli_stipendi.h"
#include "shell/messaggi.h"

namespace prints::payroll {

using ::payroll::Campo_Ritenuta_Omesso;
using ::payroll::Sezione_Campi_Ritenute;
using ::payroll::Sezione_Generale;
using ::payroll::Sezione_Periodi;
using ::payroll::Sezione_Ritenute;
using ::payroll::Sezione_Tfr;
using ::payroll::Sezione_Voci;
using ::payroll::Slot_Ritenute;
using ::payroll::Titolo_Gruppo_Ritenuta;

namespace {

// Forces the text to exactly the given width: "Netto" in 8 gains three spaces, "Arretrati" in 5
// becomes "Arret". A negative width gives an empty text.
QString adatta(const QString& testo, int larghezza, QChar riempimento = QLatin1Char(' ')) {
  return (testo + QString(std::max(larghezza, 0), riempimento)).left(std::max(larghezza, 0));
}

}  // namespace

// `testo` is both input and output: what it holds on entry ends up between the name and the school
// code. On a platform::Errore it keeps its entry value and the error is shown; other exceptions
// pass to the caller.
void QVSTSTST::Leggi_Id_Scuola_Istituto(const QString& id, QString& testo) {
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ?"), {id});
    // A missing school is raised as an error here, so that it takes the same path as a failed
    // query and no field is read without a row.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    testo = rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
            rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") + testo +
            QStringLiteral(" - Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

// Works in two stages. First each chosen code adds its piece to rows 5 to 8 (rule, titles, second
// titles, blanks); then the page width is fixed and the school and title rows are built to fit it.
// Errors in the section loops are caught per code or withholding slot, so one bad entry does not
// cost the remaining columns.
void QVSTSTST::PreparaIntestazione() {
  auto& h = Intestazione;
  const auto errore = [this](const std::exception& e) {
    const auto* err = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub PreparaIntestazione") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(err != nullptr ? err->numero() : shell::Errore_Interno) +
                          QStringLiteral("-") +
                          (err != nullptr ? err->descrizione() : QString::fromUtf8(e.what())),
                      platform::mb::Critical);
  };
  // Everything that colonna appends to is emptied first, otherwise a second call would add its
  // columns after those of the previous one.
  h = {};
  Tipi_Colonne.clear();
  const QString inizio = Su_Stampante() ? Br : QString();
  for (std::size_t i = 5; i <= 8; ++i) h[i] = inizio;
  Stampa_80_Colonne = false;
  // These defaults stand when the method returns early, for no columns or for output to a file;
  // rows 0 to 4 are then left empty too.
  Larghezza_Riga = 132;

  // Adds one column to the parallel rows. "Mese" in a width of 6 adds six dashes, "Mese" with two
  // spaces and six blanks, each followed by Br. Row 7 grows only when a second title is passed;
  // for the withholdings the caller fills it.
  const auto colonna = [&](const QString& titolo, int larghezza, const QString* secondaRiga,
                           output::Tipo_Colonna tipo) {
    Tipi_Colonne.append(tipo);
    h[5] += QString(std::max(larghezza, 0), QLatin1Char('-')) + Br;
    h[6] += adatta(titolo, larghezza) + Br;
    h[8] += QString(std::max(larghezza, 0), QLatin1Char(' ')) + Br;
    if (secondaRiga != nullptr) h[7] += adatta(*secondaRiga, larghezza) + Br;
  };
  const auto& l = Arrays.Lunghezze;
  // An unknown code throws instead of reading past the widths. Since this happens while the
  // arguments of colonna are evaluated, no row has yet received part of the column.
  const auto larghezza = [](std::span<const int> larghezze, int codice) {
    if (codice < 0 || std::size_t(codice) >= larghezze.size())
      throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    return larghezze[std::size_t(codice)];
  };

  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Generale])) {
    try {
      if (codice == 39) continue;
      // Codes 30 to 33 take their title from the window's own labels, so 32 reads LR(2).
      QString titolo = codice >= 30 && codice <= 33 ? LR(codice - 30).text() : Titolo_Campo(0, codice);
      const QString seconda = Titolo_Seconda_Riga(codice);
      colonna(titolo, larghezza(l.Lunghezze_Area_1, codice), &seconda, Tipo_Campo_Stipendi(0, codice));
    } catch (const std::exception& e) {
      errore(e);
    }
  }

  const std::vector<int> campiRitenute = output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Campi_Ritenute]);
  // The chosen fields are repeated under each chosen withholding: three withholdings with two
  // fields make six columns, less those that Campo_Ritenuta_Omesso rules out.
  for (const int posto : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Ritenute])) {
    try {
      if (posto < 0 || posto >= Slot_Ritenute)
        throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
      // The group title goes in before its columns are known, so row 7 is out of step with the
      // others until it is trimmed after the inner loop.
      h[7] += Titolo_Gruppo_Ritenuta(posto, Lista_Ritenute[std::size_t(posto)]);
      for (const int campo : campiRitenute) {
        if (Campo_Ritenuta_Omesso(posto, campo)) continue;
        colonna(Titolo_Campo(2, campo), larghezza(l.Lunghezze_Area_2, campo), nullptr,
                Tipo_Campo_Stipendi(2, campo));
      }
      // Pads or cuts row 7 to the length of row 8, which the group's columns have just extended,
      // so that the next group title starts above its own first column. The 1 taken off makes room
      // for a Br of one character. A title longer than its columns is cut.
      h[7] = (h[7] + QString(200, QLatin1Char(' '))).left(std::max<qsizetype>(h[8].size() - 1, 0)) + Br;
    } catch (const std::exception& e) {
      errore(e);
    }
  }

  // From here on columns pass no second title, so row 7 stops growing.
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Voci])) {
    try {
      colonna(Titolo_Campo(3, codice), larghezza(l.Lunghezze_Area_3, codice), nullptr,
              Tipo_Campo_Stipendi(3, codice));
    } catch (const std::exception& e) {
      errore(e);
    }
  }
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Periodi])) {
    try {
      colonna(Titolo_Campo(4, codice), larghezza(l.Lunghezze_Area_4, codice), nullptr,
              Tipo_Campo_Stipendi(4, codice));
    } catch (const std::exception& e) {
      errore(e);
    }
  }
  // Reset before the scan, because only a chosen code from 10 to 14 sets it again.
  Importi_Tfr = 0;
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Tfr])) {
    try {
      // Codes 24 and 25 are switches carried in the field list: they set a flag and add no column.
      if (codice == 24) {
        Solo_Servizi_Utili = 1;
        continue;
      }
      if (codice == 25) {
        Solo_Scuole_Dipendenti = 1;
        continue;
      }
      if (codice >= 10 && codice <= 14) Importi_Tfr = 1;
      colonna(Titolo_Campo(5, codice), larghezza(l.Lunghezze_Area_5, codice), nullptr,
              Tipo_Campo_Stipendi(5, codice));
    } catch (const std::exception& e) {
      errore(e);
    }
  }
  // These two columns are not in a chosen list; they follow all the sections and borrow the widths
  // of salary items 1 and 3.
  if (Conguaglio.isTicked()) {
    colonna(QStringLiteral("Arretrati"), l.Lunghezze_Area_3[1], nullptr, output::Tipo_Colonna::Numero);
    colonna(QStringLiteral("Rid.su Arr."), l.Lunghezze_Area_3[3], nullptr, output::Tipo_Colonna::Numero);
  }

  // Without any column there is nothing to lay out: the run refuses it.
  if (h[5] == inizio || Su_File()) return;
  try {
    // Must come before the rows below, since the school lines and the splitting of the title both
    // depend on Larghezza_Riga.
    Larghezza_Riga = output::Imposta_Larghezza_Colonne(ambiente_, h, Br);
    Stampa_80_Colonne = Larghezza_Riga == 80;
    QString scuola;
    // The first four characters of the selected entry are the school's id. With nothing selected,
    // the heading shows the codes held in Cod_Mec_Scuola and Cod_Fis_Scuola.
    if (Scuola_Sel.listIndex() >= 0 && !Scuola_Sel.text().isEmpty())
      Leggi_Id_Scuola_Istituto(Scuola_Sel.text().left(4), scuola);
    else
      scuola = Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + Cod_Fis_Scuola;
    output::Righe_Scuola(h, Larghezza_Riga, scuola);

    // A combo box counts only when an entry is selected; text without a selection stays out of the
    // title.
    const auto voce = [](const platform::ComboBox& lista) {
      return lista.listIndex() >= 0 ? lista.text() : QString();
    };
    int riserva = 0;
    QString titolo;
    if (Tipo_Reg(0).value()) {
      titolo = QStringLiteral("Tabella di liquidazione.") + QStringLiteral(" Anno: ") + Anno_Sel.text();
      // The same month at both ends is written once, as " Mese di: ", rather than as a range.
      if (Da_Mese_Sel.listIndex() == A_Mese_Sel.listIndex())
        titolo += QStringLiteral(" Mese di: ") + Da_Mese_Sel.text();
      else
        titolo += QStringLiteral(" Da : ") + Da_Mese_Sel.text() + QStringLiteral(" a : ") + A_Mese_Sel.text();
      if (!Cod_In.text().trimmed().isEmpty() || !Cod_Fi.text().trimmed().isEmpty())
        titolo += QStringLiteral(" Da: ") + Cod_In.text() + QStringLiteral(" A: ") + Cod_Fi.text();
      if (!voce(Struttura_Sel).isEmpty())
        titolo += QStringLiteral(" Strutture Retrib.:") + voce(Struttura_Sel);
      if (!voce(Struttura_Se2).isEmpty()) titolo += QStringLiteral("-") + voce(Struttura_Se2);
      if (!voce(Nomina_Sel).isEmpty()) titolo += QStringLiteral(" Tipo Nomina:") + voce(Nomina_Sel);
    } else {
      // Keeps 20 characters free on the line, as this title ends with " Sig.: " and leaves a name
      // to follow.
      riserva = 20;
      titolo = QStringLiteral(" Registro dei compensi liquidati.") + QStringLiteral(" Anno: ") +
               Anno_Sel.text() + QStringLiteral(" Da : ") + Da_Mese_Sel.text() + QStringLiteral(" a : ") +
               A_Mese_Sel.text();
      if (!voce(Struttura_Sel).isEmpty())
        titolo += QStringLiteral(" Struttura Retrib.:") + voce(Struttura_Sel);
      if (!voce(Struttura_Se2).isEmpty()) titolo += QStringLiteral("-") + voce(Struttura_Se2);
      if (!voce(Nomina_Sel).isEmpty()) titolo += QStringLiteral(" Tipo Nomina:") + voce(Nomina_Sel);
      titolo += QStringLiteral(" Sig.: ");
    }
    h[4] = titolo;
    // A title too long for the space runs over two rows. With a width of 132 and 20 reserved, 150
    // characters leave 112 in row 3 and 38 in row 4.
    const int spazio = Larghezza_Riga - riserva;
    if (h[4].size() > spazio) {
      h[3] = h[4].left(spazio);
      h[4] = h[4].mid(spazio);
    }
    // Taken after the split, so it is the offset just past the text of row 4: 38 in that example.
    Pos_Dip = int(h[4].size());
  } catch (const std::exception& e) {
    errore(e);
  }
}

}  // namespace prints::payroll
