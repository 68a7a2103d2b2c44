// The run of the accessory-pay return: the file's name, folders and lines, the control print and
// the scan of the liquidations.

#include "output/dispositivo.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/letture_invii.h"
#include "returns/valori_dma.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace returns::accessori {

namespace {

using monthly::Tabella_Dma;
using monthly::Tabella_Emens;
using monthly::Tag_Apertura;
using monthly::Tag_Causale;
using monthly::Tag_Chiusura;
using monthly::Tag_Tipo;
using monthly::Tag_Valore;

// One print column. The heading cuts or pads the title to larghezza characters and piazza fits the
// values to the same width. Widths have to stay even: the code row puts (w - 2) / 2 blanks on each
// side of two digits, so an odd width would leave it one character short.
struct Colonna {
  const char* titolo;
  int larghezza;
};

// The columns of the control print, by code 00 to 08.
constexpr std::array<Colonna, 9> kColonne{{{"Pro", 4},
                                           {"Cognome e nome", 40},
                                           {"Codice Fiscale  ", 16},
                                           {"Dt Iniz.", 10},
                                           {"Dt Fine ", 10},
                                           {"Imp.Pens", 10},
                                           {"Con.Pens", 10},
                                           {"Imp.F.Cr", 10},
                                           {"Con.F.Cr", 10}}};

// Width 10 is the one used for dates and amounts: these are right-aligned and, when longer, keep
// their last ten characters. Other widths are left-aligned and cut on the right. So "12,50" gets
// five blanks in front, while a 45-character name loses its last five in the column of 40.
QString piazza(const QString& valore, int larghezza) {
  if (larghezza == 10) return valore.size() > 10 ? valore.right(10) : valore.rightJustified(10, QLatin1Char(' '));
  return valore.leftJustified(larghezza, QLatin1Char(' '), true);
}

// Elimina_Car changes its argument in place, so the text is taken by value and the caller's string
// stays as it was read.
QString escapato(QString testo) {
  Elimina_Car(testo, Testo_Xml);
  return testo;
}

}  // namespace

// ---- The file -----------------------------------------------------------------------------------

void QVST_DMA::Prepara_Nome_File_Xml() {
  // Both month indexes go over as the lists count them, from 0. Nome_File_Dma adds the 1 itself;
  // adding it here too would name the file after the following month.
  Nome_File_Xml = Nome_File_Dma(Cod_Parametri[4], Mese_Sel.listIndex(), Anno_Sel.text(), Dma_Pregresse.isTicked(),
                                Anno_Pre.text(), Mese_Pre.listIndex());
}

// Checks the output folder and creates it with its UniEMensInd subfolder, where Nome_File_Dma
// places the return. Fine comes back as 1 when the path is refused or the retry helper gives up,
// and the run is then not to go on.
void QVST_DMA::Verifica_Esistenza_Path_Archivi(int& Fine) {
  Fine = 0;
  const platform::paths::PathMapper& percorsi = ambiente_.percorsi();
  const QString cartella = percorsi.toNative(Cod_Parametri[4]);
  const QString sotto = percorsi.toNative(Cod_Parametri[4] + QStringLiteral("UniEMensInd\\"));
  // Only the last level is made: the folder's parent must be there.
  const QFileInfo info(QDir::cleanPath(cartella));
  // A blank parameter is refused, and so is a folder that is missing together with its parent.
  // cleanPath has removed the closing separator, so absolutePath yields the real parent; with the
  // separator kept it would yield the folder itself.
  if (Cod_Parametri[4].trimmed().isEmpty() || (!info.isDir() && !QFileInfo(info.absolutePath()).isDir())) {
    host().messageBox(QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non "
                                     "esiste. Impossibile continuare."),
                      platform::mb::Information, caption());
    Fine = 1;
    return;
  }
  // mkpath creates missing parents as well, which is why the parent is checked beforehand. It also
  // succeeds on a folder that already exists, so a retry can repeat both calls after only the
  // first one worked.
  const auto crea = [](const QString& c) {
    if (!QDir().mkpath(c))
      throw platform::Errore(platform::codici::PermessoNegato,
                             QStringLiteral("Impossibile creare la cartella <%1>").arg(QDir::toNativeSeparators(c)));
  };
  try {
    if (!output::Scrivi_Con_Riprova(host(), caption(), {}, [&] {
          crea(cartella);
          crea(sotto);
        }))
      Fine = 1;
  } catch (const platform::Errore& e) {
    host().beep();
    host().messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) +
                          QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva"),
                      platform::mb::Information, caption());
  }
}

// Reads the school's data on first use and keeps them in datiScuola_, so the records that need
// them do not repeat the lookups. The member is set only at the end: an exception halfway leaves
// it empty and the next call reads again.
const QVST_DMA::Dati_Scuola& QVST_DMA::datiScuola() {
  if (datiScuola_) return *datiScuola_;
  Dati_Scuola d;
  const QString istituto = Cod_Parametri[0];
  QString testo;
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, testo, 1);
  // The name is cut to 50 characters before Elimina_Car treats it, so the limit counts the
  // characters as stored and the cut cannot fall inside something that call has put in.
  d.Nome = escapato(testo.left(50));
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, d.Cf, 2);
  QString comune;
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, comune, 3);
  // A school without a municipality gets the fixed code A999, and a blank postcode becomes 99999
  // below, so these two missing values do not leave elements 012 and 013 empty in the employee
  // records.
  if (comune.trimmed().isEmpty())
    d.Comune = QStringLiteral("A999");
  else
    Leggi_Id_Comune(ambiente_, comune, Comune_Codice_Catastale, d.Comune);
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, d.Cap, 8);
  if (d.Cap.trimmed().isEmpty()) d.Cap = QStringLiteral("99999");
  QString persona = Cod_Parametri[3];
  Leggi_Id_Dipendente(ambiente_, persona, d.Cf_Mittente, 1);
  persona = Cod_Parametri[1];
  Leggi_Id_Dipendente(ambiente_, persona, d.Cf_Capo, 1);
  datiScuola_ = d;
  return *datiScuola_;
}

// Builds one XML line and appends it to righe; nothing reaches the file until scriviRighe gets the
// whole block. The accessori version of Crea_Riga_Emens is named in full because monthly has one
// with the same arguments, which is not given the Tag_Tipo_Lista case.
void QVST_DMA::riga(int Tp_Tb, const char* codice, int tipo, int livello, const QString& valore,
                    QStringList& righe) {
  QString r;
  accessori::Crea_Riga_Emens(vocabolario_, Tp_Tb, QString::fromLatin1(codice), tipo, livello, valore, r);
  righe << r;
}

// Without an uscita_ the run produces the print alone and the rows are dropped here, so the
// callers need not tell the two cases apart.
void QVST_DMA::scriviRighe(const QStringList& righe) {
  if (uscita_) uscita_->scrivi(righe);
}

// Writes the fixed blocks of the return: 0 opens the document with sender and company, 1 opens the
// list and its declarant, 2 opens an employee, 3 closes the employee, 4 closes what 0 and 1
// opened. The valid order is 0, 1, then 2 and 3 for each employee, then 4. EsaminaRecord reaches
// only 2, 3 and 4, so 0 and 1 must be in the file before the scan. Another Tipo writes nothing.
void QVST_DMA::DMA_CA_Scrivi_Record_Vari(int Tipo, const QString& Cod_Dip) {
  QStringList r;
  const QString mese = QString::number(Mese_Sel.listIndex() + 1).rightJustified(2, QLatin1Char('0'));
  switch (Tipo) {
    case 0: {
      const Dati_Scuola& s = datiScuola();
      riga(Tabella_Emens, "147", Tag_Apertura, 0, {}, r);
      riga(Tabella_Emens, "047", Tag_Tipo, 1, {}, r);
      riga(Tabella_Emens, "024", Tag_Valore, 2, s.Cf_Mittente, r);
      riga(Tabella_Emens, "112", Tag_Valore, 2, s.Nome, r);
      riga(Tabella_Emens, "023", Tag_Valore, 2, s.Cf, r);
      riga(Tabella_Emens, "025", Tag_Valore, 2, Cf_Brondal, r);
      riga(Tabella_Emens, "121", Tag_Valore, 2, Posizioni_Inps[0][1], r);
      riga(Tabella_Emens, "047", Tag_Chiusura, 1, {}, r);
      riga(Tabella_Emens, "013", Tag_Apertura, 1, {}, r);
      riga(Tabella_Emens, "008", Tag_Valore, 2, Anno_Sel.text() + QLatin1Char('-') + mese, r);
      riga(Tabella_Emens, "020", Tag_Valore, 2, Cod_Fis_Scuola, r);
      riga(Tabella_Emens, "111", Tag_Valore, 2, s.Nome, r);
      break;
    }
    case 1: {
      const Dati_Scuola& s = datiScuola();
      // For E0 the list element opens as a plain tag; for the other values of Tq it carries the
      // attribute TipoListaPosPA="1". Either way it is element 001, so the closing in case 4
      // serves both.
      if (Tq == QLatin1String("E0"))
        riga(Tabella_Dma, "001", Tag_Apertura, 1, {}, r);
      else
        riga(Tabella_Dma, "001", Tag_Tipo_Lista, 1, QStringLiteral("1"), r);
      riga(Tabella_Dma, "002", Tag_Valore, 1, QStringLiteral("00001"), r);
      riga(Tabella_Dma, "003", Tag_Valore, 1, s.Cf_Capo, r);
      riga(Tabella_Dma, "004", Tag_Valore, 1, Codice_Ateco, r);
      riga(Tabella_Dma, "005", Tag_Valore, 1, QStringLiteral("2610"), r);
      riga(Tabella_Dma, "006", Tag_Apertura, 1, {}, r);
      riga(Tabella_Dma, "066", Tag_Apertura, 2, {}, r);
      riga(Tabella_Emens, "020", Tag_Valore, 3, s.Cf, r);
      riga(Tabella_Dma, "002", Tag_Valore, 3, QStringLiteral("00000"), r);
      riga(Tabella_Dma, "004", Tag_Valore, 3, Codice_Ateco, r);
      riga(Tabella_Emens, "111", Tag_Valore, 3, s.Nome, r);
      riga(Tabella_Dma, "005", Tag_Valore, 3, QStringLiteral("2610"), r);
      riga(Tabella_Dma, "066", Tag_Chiusura, 2, {}, r);
      break;
    }
    case 2: {
      const Dati_Scuola& s = datiScuola();
      QString id = Cod_Dip;
      QString cf;
      QString cognome;
      QString nome;
      Leggi_Id_Dipendente(ambiente_, id, cf, 1);
      Leggi_Id_Dipendente(ambiente_, id, cognome, 4);
      Leggi_Id_Dipendente(ambiente_, id, nome, 5);
      riga(Tabella_Dma, "007", Tag_Apertura, 2, {}, r);
      riga(Tabella_Dma, "008", Tag_Valore, 3, cf, r);
      riga(Tabella_Dma, "009", Tag_Valore, 3, escapato(cognome), r);
      riga(Tabella_Dma, "010", Tag_Valore, 3, escapato(nome), r);
      riga(Tabella_Dma, "068", Tag_Apertura, 3, {}, r);
      riga(Tabella_Dma, "069", Tag_Valore, 4, QStringLiteral("1"), r);
      riga(Tabella_Dma, "068", Tag_Chiusura, 3, {}, r);
      riga(Tabella_Dma, "011", Tag_Apertura, 3, {}, r);
      riga(Tabella_Dma, "012", Tag_Valore, 4, s.Comune, r);
      riga(Tabella_Dma, "013", Tag_Valore, 4, s.Cap, r);
      riga(Tabella_Dma, "011", Tag_Chiusura, 3, {}, r);
      break;
    }
    case 3: riga(Tabella_Dma, "007", Tag_Chiusura, 2, {}, r); break;
    // The closings run from the innermost outwards: 006 and 001 from case 1, then 013 and 147 from
    // case 0. Changing the order would break the nesting of the XML.
    case 4:
      riga(Tabella_Dma, "006", Tag_Chiusura, 1, {}, r);
      riga(Tabella_Dma, "001", Tag_Chiusura, 1, {}, r);
      riga(Tabella_Emens, "013", Tag_Chiusura, 1, {}, r);
      riga(Tabella_Emens, "147", Tag_Chiusura, 0, {}, r);
      break;
    default: return;
  }
  // The block goes out in one call, so Uscita_Xml retries or rolls back the block as a whole and
  // not line by line.
  scriviRighe(r);
}

// Writes one period of the employee now open: first and last day, then the position and the
// amounts. Importo[1] and [2] are the base and contribution of the first pair, [3] and [4] those
// of the second, as Leggi_Ritenute fills them. An empty Quadro writes nothing. Totali_Generali
// grows only here, together with the amounts that are written.
void QVST_DMA::DMA_CA_Scrive_Periodi_e_Retribuzioni(const QString& Cod_Dip, const QString& Tipo_Nomina,
                                                    const QString& Qualifica, const QString& Quadro,
                                                    const QString& Mese, const QString& Anno, Importi& Importo) {
  if (Quadro.isEmpty()) return;
  QStringList r;
  // E0 uses element 015, other values element 014 with TpV as its cause. The closing near the end
  // tests the same flag, so both choices must change together.
  const bool e0 = Quadro == QLatin1String("E0");
  if (e0)
    riga(Tabella_Dma, "015", Tag_Apertura, 3, {}, r);
  else
    riga(Tabella_Dma, "014", Tag_Causale, 3, QString::number(TpV), r);
  // The month is checked before it indexes Giorni_Mesi. Mese "03" and Anno "2024" give 2024-03-01
  // as the start and Giorni_Mesi[3] as the last day; a month outside 1 to 12 gives day 00 instead
  // of a read outside the table.
  const int m = Mese.toInt();
  const int giorni = m >= 1 && m <= 12 ? Giorni_Mesi[std::size_t(m)] : 0;
  riga(Tabella_Dma, "016", Tag_Valore, 4, Anno + QLatin1Char('-') + Mese + QStringLiteral("-01"), r);
  riga(Tabella_Dma, "017", Tag_Valore, 4,
       Anno + QLatin1Char('-') + Mese + QLatin1Char('-') + QString::number(giorni).rightJustified(2, QLatin1Char('0')),
       r);
  // Cause 6 carries the period dates alone. Position and amounts are left out, and the general
  // totals do not grow.
  if (TpV != 6) {
    QString terna;
    QString codice;
    if (Leggi_Id_Qualifica(Qualifica, terna)) {
      // The qualification picks a string of three six-character codes and the appointment type
      // picks one of them. K3 with N01, for example, gives 012613.
      codice = Codice_Per_Nomina(terna, Tipo_Nomina);
    } else {
      // An unknown qualification does not stop the run. The user is told once per employee and
      // qualification, however many periods repeat the pair, and codice stays empty.
      const QString chiave = Cod_Dip + QLatin1Char('|') + Qualifica;
      if (!qualificheSegnalate_.contains(chiave)) {
        qualificheSegnalate_.insert(chiave);
        host().messageBox(QStringLiteral("Attenzione, la qualifica <") + Qualifica + QStringLiteral("> del dipendente <") +
                              nomeDipendente(Cod_Dip) +
                              QStringLiteral("> non ha un codice INPDAP. L'elemento 022 è stato lasciato vuoto."),
                          platform::mb::Information, caption());
      }
    }
    riga(Tabella_Dma, "018", Tag_Apertura, 4, {}, r);
    riga(Tabella_Dma, "019", Tag_Valore, 5, QStringLiteral("1"), r);
    riga(Tabella_Dma, "020", Tag_Valore, 5, QStringLiteral("4"), r);
    riga(Tabella_Dma, "021", Tag_Valore, 5, QStringLiteral("701"), r);
    riga(Tabella_Dma, "022", Tag_Valore, 5, codice, r);
    riga(Tabella_Dma, "018", Tag_Chiusura, 4, {}, r);
    riga(Tabella_Dma, "028", Tag_Apertura, 4, {}, r);
    // Each pair is written only when its base is not zero, so a contribution with a zero base
    // reaches neither the file nor the totals.
    if (Importo[1] != 0) {
      riga(Tabella_Dma, "029", Tag_Apertura, 5, {}, r);
      riga(Tabella_Dma, "030", Tag_Valore, 6, QStringLiteral("1"), r);
      riga(Tabella_Dma, "031", Tag_Valore, 6, Importo_Testo(Importo[1]), r);
      riga(Tabella_Dma, "032", Tag_Valore, 6, Importo_Testo(Importo[2]), r);
      riga(Tabella_Dma, "033", Tag_Valore, 6, QStringLiteral("0,00"), r);
      riga(Tabella_Dma, "034", Tag_Valore, 6, QStringLiteral("0,00"), r);
      riga(Tabella_Dma, "029", Tag_Chiusura, 5, {}, r);
      Totali_Generali[1] += Importo[1];
      Totali_Generali[2] += Importo[2];
    }
    if (Importo[3] != 0) {
      riga(Tabella_Dma, "039", Tag_Apertura, 5, {}, r);
      riga(Tabella_Dma, "030", Tag_Valore, 6, QStringLiteral("9"), r);
      riga(Tabella_Dma, "031", Tag_Valore, 6, Importo_Testo(Importo[3]), r);
      riga(Tabella_Dma, "032", Tag_Valore, 6, Importo_Testo(Importo[4]), r);
      riga(Tabella_Dma, "039", Tag_Chiusura, 5, {}, r);
      Totali_Generali[3] += Importo[3];
      Totali_Generali[4] += Importo[4];
    }
    riga(Tabella_Dma, "028", Tag_Chiusura, 4, {}, r);
  }
  riga(Tabella_Dma, e0 ? "015" : "014", Tag_Chiusura, 3, {}, r);
  scriviRighe(r);
}

// The last argument of Leggi_Id_Dipendente chooses what is read: 0 the full name used in print and
// messages, 1 the tax code, 4 the surname and 5 the first name.
QString QVST_DMA::nomeDipendente(const QString& id) {
  QString codice = id;
  QString nome;
  Leggi_Id_Dipendente(ambiente_, codice, nome, 0);
  return nome;
}

// ---- The control print --------------------------------------------------------------------------

void QVST_DMA::DMA_CA_Intestazione_Stampa(int) {
  // Rows 5, 6 and 7 are the rule, the titles and the column codes. They are built before the early
  // return below because Stampa_Riga uses row 6 and gruppo uses row 5 even when the other heading
  // rows stay blank.
  Righe_Testata.fill(QString());
  Righe_Testata[5] = Br;
  Righe_Testata[6] = Br;
  Righe_Testata[7] = Br;
  Campi_In_Stampa = Campi_Stampa_Dma;
  for (const Colonna& c : kColonne) {
    const int w = c.larghezza;
    // The column code comes from the element's position in kColonne, so c must stay a reference; a
    // copy would have an address outside the array.
    const int indice = int(&c - kColonne.data());
    Righe_Testata[5] += QString(w, QLatin1Char('-')) + Br;
    Righe_Testata[6] += QString::fromUtf8(c.titolo).leftJustified(w, QLatin1Char(' '), true) + Br;
    const QString meta((w - 2) / 2, QLatin1Char(' '));
    Righe_Testata[7] += meta + QString::number(indice).rightJustified(2, QLatin1Char('0')) + meta + Br;
  }
  if (dstampa(2).value()) return;
  // The width is taken from the finished rule, borders included, so the school rows follow a
  // change in kColonne without further edits.
  const int larghezza = int(Righe_Testata[5].size());
  QString scuola;
  if (!Scuola_Sel.text().isEmpty())
    Leggi_Id_Scuola_Istituto(ambiente_, Scuola_Sel.text().left(4), scuola, 0);
  else
    scuola = Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + Cod_Fis_Scuola;
  output::Righe_Scuola(Righe_Testata, larghezza, scuola);
  QString titolo = QStringLiteral("Denuncia DMA INPDAP-POSPA") + QStringLiteral(" Quadri ") + Tq +
                   QStringLiteral(" Anno: ") + Anno_Sel.text() + QStringLiteral(" Mese di: ") + Mese_Sel.text();
  // The earlier period is named only when its year differs from the chosen one. Index 12 lies past
  // the twelve months and means the whole year, so no month is added.
  if (Anno_Pre.text() != Anno_Sel.text()) {
    titolo += QStringLiteral(" PERIODI PREGRESSI ANNO: ") + Anno_Pre.text();
    if (Mese_Pre.listIndex() != 12) titolo += QStringLiteral(" Mese di: ") + Mese_Pre.text();
  }
  if (!Cod_In.text().trimmed().isEmpty()) titolo += QStringLiteral(" Da: ") + Cod_In.text();
  if (!Cod_Fi.text().trimmed().isEmpty()) titolo += QStringLiteral(" A: ") + Cod_Fi.text();
  if (!Struttura_Sel.text().isEmpty()) titolo += QStringLiteral(" Struttura Retrib.:") + Struttura_Sel.text();
  if (!Tipo_Nomina_Sel.text().isEmpty()) titolo += QStringLiteral(" Tipo Nomina:") + Tipo_Nomina_Sel.text();
  Righe_Testata[4] = titolo;
}

// Builds one print row in Riga. Tipo 1 is the totals row: it shows only its caption and the
// amounts, and ignores Numero, Cod_Dip, Mese and Anno. Other values give a detail row.
void QVST_DMA::DMA_CA_Riga_Di_Stampa(int Tipo, int Numero, QString Cod_Dip, const QString& Mese,
                                     const QString& Anno, const Importi& Importo, QString& Riga) {
  Riga = Br;
  Campi_In_Stampa = Campi_Stampa_Dma;
  for (std::size_t c = 0; c < kColonne.size(); ++c) {
    QString valore;
    // Columns 5 to 8 show Importo[1] to Importo[4], hence the shift by 4. Importo[0] is not
    // printed.
    if (c >= 5) {
      valore = Importo_Testo(Importo[c - 4]);
    } else if (Tipo == 1) {
      if (c == 2) valore = QStringLiteral("T O T A L I");
    } else {
      switch (c) {
        case 0: valore = QLatin1Char(' ') + QString::number(Numero); break;
        case 1: Leggi_Id_Dipendente(ambiente_, Cod_Dip, valore, 0); break;
        case 2: Leggi_Id_Dipendente(ambiente_, Cod_Dip, valore, 1); break;
        case 3: valore = QStringLiteral("01-") + Mese + QLatin1Char('-') + Anno; break;
        case 4: {
          const int m = Mese.toInt();
          valore = QString::number(m >= 1 && m <= 12 ? Giorni_Mesi[std::size_t(m)] : 0) + QLatin1Char('-') + Mese +
                   QLatin1Char('-') + Anno;
          break;
        }
        default: break;
      }
    }
    Riga += piazza(valore, kColonne[c].larghezza) + Br;
  }
}

// An error on one row is shown and then swallowed, so a print fault does not end the scan or the
// writing of the XML file. Exceptions other than Errore have no number of their own and are shown
// as Errore_Interno.
void QVST_DMA::Output_Riga(const QString& Riga) {
  try {
    output::Scrive_Riga_Dispositivo(ambiente_, Br, Riga);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Output_Riga.L'elaboraz.ne riprende dal "
                                     "campo successivo:") +
                          shell::ACapo + shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
                          QLatin1Char('-') + (errore ? errore->descrizione() : QString::fromUtf8(e.what())),
                      platform::mb::Critical);
  }
}

// The page number is raised and put into row 2 before the page starts, because Inizia_Pagina
// receives the heading rows as they stand. Its result becomes Cr, the rows left on the page.
void QVST_DMA::StampaIntestazione() {
  ++npag;
  output::Numera_Foglio(Righe_Testata[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Righe_Testata, Primst, Br);
}

// Takes one row from Cr before printing. EsaminaRecord starts Cr at 0, so the first row already
// falls below 0 and brings out a heading.
void QVST_DMA::Stampa_Riga(const QString& Riga) {
  --Cr;
  if (Cr < 0) {
    if (output::dispositivo(ambiente_).Tipo_Dispositivo != output::Dispositivo_File) {
      StampaIntestazione();
      // The new heading has reset Cr, so the row about to be printed has to be counted again on
      // the new page.
      --Cr;
    } else {
      // A file has no pages: the count stays below 0 instead of running down.
      Cr = -1;
      if (Primst == 0) {
        Primst = 1;
        Output_Riga(Righe_Testata[6]);
      }
    }
  }
  Output_Riga(Riga);
}

// ---- The scan -----------------------------------------------------------------------------------

void QVST_DMA::FiltraSelezioni(const platform::db::Recordset& Gen, int& Salta) {
  Salta = 1;
  try {
    if (Gen.eof()) return;
    if (Gen.text(QStringLiteral("fs_rst_anno")) != Anno_Ril) return;
    // 13 stands for the whole year, here and in the query of EsaminaRecord, so the month is not
    // compared.
    if (Mese_Ril.toInt() != 13 && Gen.text(QStringLiteral("fs_rst_mese")) != Mese_Ril) return;
    if (Scuola_Sel.listIndex() > 0 && Scuola_Sel.text().right(10) != Gen.text(QStringLiteral("fs_rst_istl_id")))
      return;
    const QString in = Cod_In.text();
    const QString fi = Cod_Fi.text();
    if (!in.isEmpty() || !fi.isEmpty()) {
      const QString nome = nomeDipendente(Gen.text(QStringLiteral("fs_rst_dip_id"))).toUpper();
      // Names are compared only over the length of the bound, which makes the upper bound
      // inclusive. With "RO" as the end, ROSSI gives "RO" and stays, while RUSSO gives "RU" and is
      // left out.
      if (!fi.isEmpty() && nome.left(fi.size()) > fi) return;
      if (!in.isEmpty() && nome.left(in.size()) < in) return;
    }
    const QString struttura = Gen.text(QStringLiteral("fs_rst_strl_id"));
    if (!Struttura_Sel.text().isEmpty() && Struttura_Sel.text().section(QLatin1Char('-'), 0, 0).trimmed() != struttura)
      return;
    // Str_Su_V1 holds four-character entries. Numbers 11 to 20, at offsets 40 to 76, list pay
    // structures that are excluded whatever the user selected.
    for (int i = 11; i <= 20; ++i)
      if (Str_Su_V1.mid(4 * i - 4, 4).trimmed() == struttura) return;
    if (!Tipo_Nomina_Sel.text().isEmpty() && Tipo_Nomina_Sel.text().left(3) != Gen.text(QStringLiteral("fs_rst_cat")))
      return;
    Salta = 0;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("FiltraSelezioni"), e);
    Salta = 1;
  }
}

// Writes one finished group to file and print. The key has fixed positions: employee 0-5, month
// 6-7, year 8-9 to 11, appointment type 12-14, qualification from 15. So "   123032024N01K3" is
// employee 123, March 2024, N01, K3. EsaminaRecord builds the key and both places must agree.
void QVST_DMA::gruppo(const QString& chiave, QString& dipendenteAperto, Importi& importi) {
  const QString dipendente = chiave.left(6).trimmed();
  // A change of employee closes the previous one before opening the next. An empty
  // dipendenteAperto means that none is open yet. The last employee stays open here and is closed
  // by EsaminaRecord.
  if (dipendente != dipendenteAperto && !dipendenteAperto.isEmpty()) DMA_CA_Scrivi_Record_Vari(3, QString());
  if (dipendente != dipendenteAperto || dipendenteAperto.isEmpty()) {
    DMA_CA_Scrivi_Record_Vari(2, dipendente);
    dipendenteAperto = dipendente;
  }
  const QString mese = chiave.mid(6, 2).trimmed();
  const QString anno = chiave.mid(8, 4).trimmed();
  DMA_CA_Scrive_Periodi_e_Retribuzioni(dipendente, chiave.mid(12, 3), chiave.mid(15), Tq, mese, anno, importi);
  // PrRiga is both the printed number and the sign for EsaminaRecord that there are blocks to
  // close and a file to keep.
  ++PrRiga;
  QString linea;
  DMA_CA_Riga_Di_Stampa(0, PrRiga, dipendente, mese, anno, importi, linea);
  Stampa_Riga(linea);
  // The separator goes straight to Output_Riga and so cannot start a new page by itself; its row
  // is taken from Cr by hand.
  if (Riga_Sep.isTicked()) {
    Output_Riga(Righe_Testata[5]);
    --Cr;
  }
}

// Runs the scan: filters the liquidations, adds up those of the same employee and month, passes
// each finished group to gruppo and finally completes or discards the file. The counters and
// totals are reset first, so a second run does not carry on from the first.
void QVST_DMA::EsaminaRecord(int&) {
  PrRiga = 0;
  Primst = 0;
  Cr = 0;
  npag = 0;
  Par_Dialogo = Anno_Sel.text().toInt();
  Totali_Generali.fill(0);
  // Stays true for a run that only prints; it turns false only when there is a file and it could
  // not be completed.
  fileRiuscito_ = true;
  QString chiave;
  QString dipendenteAperto;
  Importi gruppoImporti{};

  try {
    QString sql = QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ?");
    QVariantList parametri{Anno_Ril};
    if (Mese_Ril.toInt() != 13) {
      sql += QStringLiteral(" AND fs_rst_mese = ?");
      parametri << Mese_Ril;
    }
    // Grouping compares each row only with the one before it, so rows of one employee and month
    // must be adjacent. Without this order the same period would be written more than once.
    sql += QStringLiteral(" ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id");
    platform::db::Recordset gen = ambiente_.connessione().query(sql, parametri);
    const int totale = gen.recordCount();
    int letti = 0;
    for (; !gen.eof(); gen.moveNext()) {
      host().progress(++letti, totale);
      int salta = 1;
      FiltraSelezioni(gen, salta);
      if (salta == 1) continue;
      const QString dip = gen.text(QStringLiteral("fs_rst_dip_id"));
      Importi importo{};
      Leggi_Ritenute(ambiente_,
                     {dip, gen.text(QStringLiteral("fs_rst_anno")), gen.text(QStringLiteral("fs_rst_mese")),
                      gen.text(QStringLiteral("fs_rst_istl_id")), gen.text(QStringLiteral("fs_rst_strl_id"))},
                     importo);
      // Liquidations without a base are skipped before the question below, so the user is not
      // asked about rows that would add nothing.
      if (importo[1] + importo[3] == 0) continue;
      const QString nome = nomeDipendente(dip);
      if (Pilota.isTicked()) {
        QString struttura;
        Leggi_Id_Strutt_Retr(ambiente_, gen.text(QStringLiteral("fs_rst_strl_id")), struttura);
        const int risposta = host().messageBox(
            QStringLiteral("la liquidazione <") + struttura + QStringLiteral("> del Dipendente ") + nome +
                QStringLiteral(" soddisfa le selezioni impostate. ") + shell::ACapo +
                QStringLiteral(" Vuoi trattarlo sulla denuncia ") + Desc_Denuncia,
            platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
        if (risposta == platform::mb::No) continue;
        // Cancel: the group held so far was confirmed and is still written.
        if (risposta == platform::mb::Cancel) break;
      }
      setStatusText(QStringLiteral("Elaborazione in corso del Dipendente <") + dip + QLatin1Char('-') + nome +
                    QLatin1Char('>'));
      // Employee padded to six characters, then month and year: the first twelve characters decide
      // the group. The padding keeps the later parts at the positions gruppo reads.
      const QString chiaveRiga = dip.rightJustified(6, QLatin1Char(' ')) + gen.text(QStringLiteral("fs_rst_mese")) +
                                 gen.text(QStringLiteral("fs_rst_anno"));
      // The held group is written only when a row with another key arrives. An empty chiave means
      // that this is the first accepted row.
      if (!chiave.isEmpty() && chiave.left(12) != chiaveRiga) {
        gruppo(chiave, dipendenteAperto, gruppoImporti);
        gruppoImporti.fill(0);
        // A file that could not be written takes no more groups: the print shows what was written.
        if (uscita_ && uscita_->guasto()) {
          chiave.clear();
          break;
        }
      }
      // Two liquidations of one employee in March with bases 100 and 50 end up as a single period
      // with 150.
      for (std::size_t i = 1; i <= 4; ++i) gruppoImporti[i] += importo[i];
      // The appointment type and qualification are not part of the comparison. They are replaced
      // at each row, so the group is written with those of its last liquidation.
      chiave = chiaveRiga + gen.text(QStringLiteral("fs_rst_cat")) + gen.text(QStringLiteral("fs_rst_qual_id"));
    }
    // The loop writes a group when the next one begins, so the last one is still held here, also
    // after a Cancel.
    if (!chiave.isEmpty() && gruppoImporti[1] + gruppoImporti[3] != 0) gruppo(chiave, dipendenteAperto, gruppoImporti);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }

  if (!uscita_) return;
  if (PrRiga != 0) {
    // The last employee is closed before the outer elements. If a write has failed, scrivi ignores
    // both blocks and metti_a_posto discards the file and returns false.
    DMA_CA_Scrivi_Record_Vari(3, QString());
    DMA_CA_Scrivi_Record_Vari(4, QString());
    fileRiuscito_ = uscita_->metti_a_posto();
  } else if (uscita_->guasto()) {
    uscita_->scarta();
    fileRiuscito_ = false;
  } else {
    // Nothing found: no file, and none of an earlier run of the same period.
    uscita_->scarta();
    QFile::remove(uscita_->finale());
  }
}

}  // namespace returns::accessori
