/*
 * Builds the header and columns of the monthly listings and sends their lines to the chosen
 * device. One of the two PreparaIntestazione functions must run first: it fills the header lines
 * in Stato_Elenco from the widths and choices in Scelte_Elenco. Each row then goes through
 * Stampa_Riga, which completes it, counts down the lines left in `Cr` and starts a new page with
 * StampaIntestazione when none remain. On a file there are no pages, and the titles are written
 * once before the first row. Chiudi_dispositivo ends the listing, and errors in completing,
 * writing or closing are shown without stopping the caller.
 */
#include "returns/monthly/cornice_elenco.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"

namespace returns {

// Each pair of digits is the width of the field whose code is the pair's position: "0512" gives
// field 0 a width of 5 and field 1 a width of 12. Fields beyond the text keep 0, a pair that is
// not a number reads as 0, a last odd digit is ignored, and nothing past field 39 is read.
std::array<int, 40> Larghezze_Area(const char* testo) {
  std::array<int, 40> larghezze{};
  const QString t = QString::fromLatin1(testo);
  for (int codice = 0; codice < 40 && 2 * codice + 1 < t.size(); ++codice)
    larghezze[std::size_t(codice)] = t.mid(2 * codice, 2).toInt();
  return larghezze;
}

namespace {

// Only platform::Errore carries a number; other exceptions are shown with the internal error's
// number.
long numeroDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

QString descrizioneDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

// "Si è verificato un errore nella Sub<nome>.L'elaboraz.ne riprende dal campo successivo:" and the
// error; `sub` brings its own blank, where the text has one.
void erroreSubCornice(platform::Ambiente& ambiente, const QString& sub, const std::exception& e) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub") + sub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numeroDi(e)) + QStringLiteral("-") +
                                 descrizioneDi(e),
                             platform::mb::Critical);
}

// The field lists of the monthly listing, by area.
const QString kCampiArea1 = QStringLiteral("0001033807080912");
// Every two digits are a field code, in printing order: here 0, 3, 4, 6 and 7. The same code
// indexes the area's width array and selects its title, so a new field needs a width and a case in
// the title function. The order need not be ascending: in area 1 field 38 stands between 3 and 7.
const QString kCampiArea2 = QStringLiteral("0003040607");
const QString kCampiArea4 = QStringLiteral("00010203");

// A code without a case gives a column with a blank title, not a skipped column.
QString titoloArea1(int codice) {
  switch (codice) {
    case 0: return QStringLiteral("Prog");
    case 1: return QStringLiteral("Cognome e Nome");
    case 3: return QStringLiteral("S");
    case 7: return QStringLiteral("GGI");
    case 8: return QStringLiteral("Set");
    case 9: return QStringLiteral("Ore");
    case 12: return QStringLiteral("Cr");
    case 38: return QStringLiteral("Strut. retrib.va");
    default: return {};
  }
}

// Codes are local to an area: 0 is "Imponibile" here and "Prog" in area 1, so each area passes its
// own title function.
QString titoloArea2(int codice) {
  switch (codice) {
    case 0: return QStringLiteral("Imponibile");
    case 3: return QStringLiteral("% Rit.");
    case 4: return QStringLiteral("Ritenute ");
    case 6: return QStringLiteral("Conguagl");
    case 7: return QStringLiteral("Anno");
    default: return {};
  }
}

QString titoloArea4(int codice) {
  switch (codice) {
    case 0: return QStringLiteral("GG.");
    case 1: return QStringLiteral("Ore S");
    case 2: return QStringLiteral("Ca");
    case 3: return QStringLiteral("Ore Ri");
    default: return {};
  }
}

// The titles of the individual UniEmens listing; the days' column holds the days of the month, each
// followed by the separator.
QString titoloIndividuale(int codice, const Scelte_Elenco& scelte) {
  switch (codice) {
    case 1: return QStringLiteral("Prog");
    case 2: return QStringLiteral("Cognome e Nome");
    case 3: return QStringLiteral("Qu");
    case 4: return QStringLiteral("LMMGVSD");
    case 5: {
      QString giorni;
      // The day numbers are not padded, so days from 10 on take one character more. With 31 days
      // and a one-character separator the text is 9 * 2 + 22 * 3 = 84 characters; a narrower
      // column cuts off the last days.
      for (int g = 1; g <= scelte.Giorni_Mese; ++g) giorni += QString::number(g) + scelte.Br;
      return giorni;
    }
    case 6: return QStringLiteral("A");
    default: return {};
  }
}

// The result has exactly `larghezza` characters, cut or filled with blanks, which keeps titles
// aligned with the rule above them.
QString adatta(const QString& testo, int larghezza) {
  if (larghezza <= 0) return {};
  return testo.size() >= larghezza ? testo.left(larghezza)
                                   : testo + QString(larghezza - testo.size(), QLatin1Char(' '));
}

// One column into the rule (5), the titles (6) and the blank columns (8).
void colonna(output::Righe_Intestazione& righe, const QString& titolo, int larghezza, const QString& Br) {
  // A column of width 0 or less still adds its separator to the three lines. larghezzaArea counts
  // it the same way, and the two must agree or the column positions shift.
  const int w = std::max(larghezza, 0);
  righe[5] += QString(w, QLatin1Char('-')) + Br;
  righe[6] += adatta(titolo, w) + Br;
  righe[8] += QString(w, QLatin1Char(' ')) + Br;
}

// The characters the columns of `campi` take in a line, each with its separator.
int larghezzaArea(const QString& campi, const std::array<int, 40>& larghezze, const QString& Br) {
  // With fields "0003", widths 6 and 4 and a one-character separator the total is 6 + 1 + 4 + 1 =
  // 12. A code outside 0-39 counts only its separator, as in colonneArea.
  int totale = 0;
  // Asked on every listing line: two digits are read where they lie, anything else as a number,
  // and the widths where the array keeps them.
  const char16_t* c = reinterpret_cast<const char16_t*>(campi.constData());
  // QChar holds one 16-bit unit, so the text can be read as char16_t without a copy. The loop
  // condition leaves out a last character without a partner.
  const qsizetype n = campi.size();
  const int separatore = int(Br.size());
  const int* const l = larghezze.data();
  for (qsizetype i = 0; i + 1 < n; i += 2) {
    const bool cifre = c[i] >= u'0' && c[i] <= u'9' && c[i + 1] >= u'0' && c[i + 1] <= u'9';
    const int codice = cifre ? (c[i] - u'0') * 10 + (c[i + 1] - u'0') : QStringView(campi).mid(i, 2).toInt();
    const int larghezza = codice >= 0 && codice < 40 ? l[codice] : 0;
    totale += (larghezza > 0 ? larghezza : 0) + separatore;
  }
  return totale;
}

// Appends to what the lines already hold, so areas must be added in the order they appear on
// paper.
void colonneArea(output::Righe_Intestazione& righe, const QString& campi,
                 const std::array<int, 40>& larghezze, QString (*titolo)(int), const QString& Br) {
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int codice = campi.mid(i, 2).toInt();
    colonna(righe, titolo(codice), codice >= 0 && codice < 40 ? larghezze[std::size_t(codice)] : 0, Br);
  }
}

// Writes `testo` over the line from column `da` (counted from 1) on, as far as the line goes.
void scriviSopra(QString& riga, int da, const QString& testo) {
  // Replaces as many characters as it writes, so the line keeps its length. On a line of 10
  // characters, "ABCDE" from column 8 has room for 3 and writes "ABC"; a start beyond the end
  // writes nothing. `da` must be at least 1.
  const qsizetype posto = da - 1;
  if (posto >= riga.size()) return;
  const qsizetype n = std::min<qsizetype>(testo.size(), riga.size() - posto);
  riga.replace(posto, n, testo.left(n));
}

// The text of line 2: the chosen institute, or the principal institute's codes.
QString testoScuola(platform::Ambiente& ambiente, const Scelte_Elenco& scelte) {
  // Only the first four characters of the selection are passed as the institute's code.
  if (!scelte.Scuola_Sel.isEmpty()) {
    QString testo;
    Leggi_Id_Scuola_Istituto(ambiente, scelte.Scuola_Sel.left(4), testo, 0);
    return testo;
  }
  return scelte.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + scelte.Cod_Fis_Scuola;
}

// The selections of line 4 after the month: surname limits, structure and appointment type.
QString selezioni(const Scelte_Elenco& scelte) {
  // The appointment type is left out in the passes of a double run, where the phase is not 0. The
  // limits are trimmed only for the test and printed as they were given.
  QString testo;
  if (!scelte.Cod_In.trimmed().isEmpty()) testo += QStringLiteral(" Da: ") + scelte.Cod_In;
  if (!scelte.Cod_Fi.trimmed().isEmpty()) testo += QStringLiteral(" A: ") + scelte.Cod_Fi;
  if (!scelte.Struttura_Sel.isEmpty()) testo += QStringLiteral(" Struttura Retrib.:") + scelte.Struttura_Sel;
  if (!scelte.Tipo_Nomina_Sel.isEmpty() && scelte.Fase_UniEmens_Dma2 == 0)
    testo += QStringLiteral(" Tipo Nomina:") + scelte.Tipo_Nomina_Sel;
  return testo;
}

bool suFileCornice(platform::Ambiente& ambiente) {
  return output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File;
}

void svuota(Stato_Elenco& stato, const QString& Br) {
  stato.Righe_Intestazione.fill(QString());
  stato.Righe_Intestazione[5] = Br;
  stato.Righe_Intestazione[6] = Br;
  stato.Righe_Intestazione[8] = Br;
}

}  // namespace

// The number of characters before the withholdings area, so its first column counted from 1 is one
// more. With a one-character separator and 70 characters in area 1 the result is 71 and the area
// begins at column 72.
int Inizio_Area_Ritenute(const Scelte_Elenco& scelte) {
  return int(scelte.Br.size()) + larghezzaArea(kCampiArea1, scelte.Lunghezze_Area_1, scelte.Br);
}

// Builds on the start of the withholdings area, so a change to the widths of area 1 moves both.
int Inizio_Area_Periodi(const Scelte_Elenco& scelte) {
  return Inizio_Area_Ritenute(scelte) + larghezzaArea(kCampiArea2, scelte.Lunghezze_Area_2, scelte.Br);
}

output::Stampa_Finestra Finestra_Elenco(const QString& Nome_File_Proposto, const QString& Titolo) {
  output::Stampa_Finestra finestra;
  finestra.Nome_File_Proposto = Nome_File_Proposto;
  finestra.Titolo = Titolo;
  finestra.Solo_Testo = true;
  return finestra;
}

// The column lines are completed first, because the device width is worked out from them and the
// texts placed over the columns need their final positions. The institute and title lines follow,
// for devices other than a file.
void PreparaIntestazione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato) {
  const QString& Br = scelte.Br;
  output::Righe_Intestazione& righe = stato.Righe_Intestazione;
  svuota(stato, Br);
  // A withholding not in the table leaves no description of another run's in the header.
  stato.Rit_Id.clear();
  Leggi_Id_Ritenuta(ambiente, scelte.Codice_Ritenuta_Inps, stato.Rit_Id);

  // The slots follow the area numbers: area 1 is split off in slot 0, areas 2 and 4 use their own
  // number. The other slots are not touched here.
  stato.Campi_In_Stampa[0] = kCampiArea1;
  stato.Campi_In_Stampa[2] = kCampiArea2;
  stato.Campi_In_Stampa[4] = kCampiArea4;
  colonneArea(righe, kCampiArea1, scelte.Lunghezze_Area_1, titoloArea1, Br);
  colonneArea(righe, kCampiArea2, scelte.Lunghezze_Area_2, titoloArea2, Br);
  colonneArea(righe, kCampiArea4, scelte.Lunghezze_Area_4, titoloArea4, Br);

  righe[7] = righe[8];
  // The withholding's code over "Imponibile" (columns counted from 1).
  scriviSopra(righe[7], Inizio_Area_Ritenute(scelte) + 1, stato.Rit_Id.mid(4).left(5));
  if (scelte.Riepilogo) scriviSopra(righe[7], 33, QStringLiteral("Mese"));

  // A file has the column lines only.
  if (suFileCornice(ambiente)) return;

  // The lines are handed over complete; the width that comes back is the one the institute's lines
  // are laid out with.
  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente, righe, Br);
  output::Righe_Scuola(righe, larghezza, testoScuola(ambiente, scelte));

  QString titolo;
  // Other jobs have no name here, and their title begins with the year.
  switch (scelte.Tipo_Rilevazione) {
    case Rilevazione_DM10: titolo = QStringLiteral("Denuncia DM10/M INPS "); break;
    case Rilevazione_Emens: titolo = QStringLiteral("Denuncia Emens INPS "); break;
    case Rilevazione_UniEmens:
      titolo = QStringLiteral("Denuncia UniEMens INPS ");
      if (scelte.UniEmens_Ind) titolo += QStringLiteral("Individuale ");
      break;
    default: break;
  }
  titolo += QStringLiteral(" Anno: ") + scelte.Anno_Sel;
  if (!scelte.Riepilogo) titolo += QStringLiteral(" Mese di: ") + scelte.Mese_Sel;
  titolo += selezioni(scelte);
  if (scelte.Riepilogo) titolo += QStringLiteral(" Riepilogo Intero Anno ");
  righe[4] = titolo;
}

// Fields and widths are two parallel strings matched by position, unlike the other listing, where
// the code indexes the widths. Fields "0103" with widths "0430" give "Prog" 4 characters and "Qu"
// 30. If the widths are shorter than the fields, the remaining columns get width 0.
void PreparaIntestazione_UniemensInd(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                                     Stato_Elenco& stato) {
  const QString& Br = scelte.Br;
  output::Righe_Intestazione& righe = stato.Righe_Intestazione;
  svuota(stato, Br);
  stato.Campi_In_Stampa[5] = scelte.Campi_In_Stampa_5;
  const QString& campi = scelte.Campi_In_Stampa_5;
  const QString& larghezze = scelte.Lunghezze_Campi_Aree_5;
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2)
    colonna(righe, titoloIndividuale(campi.mid(i, 2).toInt(), scelte), larghezze.mid(i, 2).toInt(), Br);
  // The lines are closed at the fixed listing width, the rule with dashes and the others with
  // blanks.
  for (const std::size_t n : {std::size_t(5), std::size_t(6), std::size_t(8)})
    righe[n] =
        output::Chiudi_Riga(righe[n], n == 5 ? QLatin1Char('-') : QLatin1Char(' '), Larghezza_Elenco, Br);
  output::Righe_Scuola(righe, Larghezza_Elenco, testoScuola(ambiente, scelte));
  righe[4] = QStringLiteral("Denuncia UniEMens INPS Individuale ") + QStringLiteral(" Anno: ") +
             scelte.Anno_Sel + QStringLiteral(" Mese di: ") + scelte.Mese_Sel + selezioni(scelte);
}

void StampaIntestazione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato) {
  ++stato.npag;
  output::Numera_Foglio(stato.Righe_Intestazione[2], stato.npag);
  const bool riga8 = scelte.Tipo_Rilevazione == Rilevazione_Dma1 && scelte.Riepilogo;
  stato.Cr = output::Inizia_Pagina(ambiente, stato.Righe_Intestazione, stato.Primst, scelte.Br, riga8);
}

// An error is shown and the row goes on as it stands, so one bad row does not end the listing.
void Controlla_Lunghezza_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, QString& riga) {
  try {
    output::Completa_Riga(ambiente, riga, scelte.Br);
  } catch (const std::exception& e) {
    erroreSubCornice(ambiente, QStringLiteral("Controlla_Lunghezza_Riga"), e);
  }
}

// A failed write is told here and not passed on; Stampa_Riga has already counted the row by then.
void Output_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const QString& riga) {
  try {
    output::Scrive_Riga_Dispositivo(ambiente, scelte.Br, riga);
  } catch (const std::exception& e) {
    erroreSubCornice(ambiente, QStringLiteral(" Output_Riga"), e);
  }
}

// `Cr` is the number of rows that still fit. With 1 left, this row brings it to 0 and is printed;
// the next brings it to -1 and starts a page first. `riga` may be changed while it is completed.
void Stampa_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                 QString& riga) {
  Controlla_Lunghezza_Riga(ambiente, scelte, riga);
  --stato.Cr;
  if (stato.Cr < 0) {
    if (!suFileCornice(ambiente)) {
      StampaIntestazione(ambiente, scelte, stato);
      // The new page's count does not yet include the row about to be printed: a header that
      // leaves 50 lines gives 49 here.
      --stato.Cr;
    } else {
      // A file has no pages: the count stays below 0 instead of running down.
      stato.Cr = -1;
      // `Primst` marks the titles as written, so they appear once at the top of the file; the rule
      // and the other header lines are not written.
      if (stato.Primst == 0) {
        stato.Primst = 1;
        Output_Riga(ambiente, scelte, stato.Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(ambiente, scelte, riga);
}

void Chiudi_dispositivo(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                        const Stato_Elenco& stato) {
  // Taken before closing, so the test below refers to the device this listing used.
  const int tipo = output::dispositivo(ambiente).Tipo_Dispositivo;
  bool completo = false;
  try {
    completo = output::Chiudi_Disp_Stampa(ambiente, scelte.Br);
  } catch (const std::exception& e) {
    erroreSubCornice(ambiente, QStringLiteral(" Chiudi_Dispositivo"), e);
  }
  // False also after an exception, so the closing message never follows an error message.
  if (!completo) return;
  // The end is announced only for a printer or a file, and only when `PrRiga` is above 0.
  if ((tipo == output::Dispositivo_Stampante || tipo == output::Dispositivo_File) && stato.PrRiga > 0) {
    ambiente.host().beep();
    ambiente.host().messageBox(output::Testo_Fine_Elaborazione(ambiente), platform::mb::Information,
                               scelte.Titolo);
  }
}

// `Rit_Id` is assigned only after the read succeeds, so on an error it keeps its old value. That
// is why PreparaIntestazione clears it before calling.
void Leggi_Id_Ritenuta(platform::Ambiente& ambiente, const QString& codice, QString& Rit_Id) {
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_des_rit"), {QStringLiteral("fs_des_rit_id")}, {codice},
        {QStringLiteral("fs_des_rit_id"), QStringLiteral("fs_des_rit_des")});
    // The code and the description are joined without a separator; the header cuts its text from
    // this string by position, so changing the layout would change what it prints.
    Rit_Id = rs.testo(0) + rs.testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Ritenuta"), e);
  }
}

}  // namespace returns
