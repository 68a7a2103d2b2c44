#include "exchange/sidi_students/importa_sidi.h"

#include "exchange/importazione.h"
#include "exchange/sidi_students/comuni_stati.h"
#include "exchange/sidi_students/leggi_cf_alunno.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/workbook/xls_reader.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace exchange::sidi_students {

namespace {

namespace mb = platform::mb;
using platform::workbook::Cell;
using platform::workbook::CellKind;

const QString kCodiceFiscale = QStringLiteral("Codice Fiscale");

// The widths of the columns of tb_alu_alunni and tb_alu_sit that the rows fill.
constexpr int kLargCognome = 40;
constexpr int kLargNome = 40;
constexpr int kLargComune = 6;
constexpr int kLargIndirizzo = 60;
constexpr int kLargCap = 5;
constexpr int kLargSezione = 4;
// The widths codes are matched at: the state codes of tb_usr_stati_sidi, the postal code.
constexpr int kLargCodiceStato = 4;
constexpr int kLargComuneIdPredefinita = 4;

// A row the check took, as the deciding and the writing read it: the texts of the columns the run
// reads (usata()), in one text with where each ends. The sheet's own text is let go once the check
// is over, and no row is made of its cells again.
struct Riga_Tenuta {
  qsizetype riga = 0;  // in the sheet, from 0
  QString testi;
  std::array<quint32, 16> fini{};  // a cell holds at most 32,767 characters
};

// One row decided for writing.
// A decided row keeps what the deciding changed in it; the rest is read again from its kept row
// when the student is written.
struct Alunno_Deciso {
  long riga_foglio = 0;
  qsizetype tenuta = 0;  // its row among the kept ones
  QString nascita;       // the municipality of birth, that of a state's for one born abroad
  QString stato;         // the state of birth, Italy's for one born in a municipality
  bool trasferito = false;
  QString idAlunno;      // a moved student's id
  QString scuolaAlunno;  // and the school he was at when decided
};

QString nomeStudente(const Riga_Sidi& r, int c) {
  return r[std::size_t(c + 1)] + QLatin1Char(' ') + r[std::size_t(c + 2)];
}

bool cifraSidi(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int numeroSidi(QStringView cifre) {
  int n = 0;
  for (const QChar c : cifre) n = n * 10 + (c.unicode() - u'0');
  return n;
}

// "dd/mm/yyyy", a real date: read by hand, as every row of a large sheet has one.
bool dataSidiValida(const QString& testo) {
  if (testo.size() != 10 || testo.at(2) != QLatin1Char('/') || testo.at(5) != QLatin1Char('/')) return false;
  for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!cifraSidi(testo.at(i))) return false;
  const QStringView t(testo);
  return QDate(numeroSidi(t.mid(6, 4)), numeroSidi(t.mid(3, 2)), numeroSidi(t.left(2))).isValid();
}

QString dataIsoSidi(const QString& testo) {
  return testo.right(4) + QLatin1Char('-') + testo.mid(3, 2) + QLatin1Char('-') + testo.left(2);
}

// Sixteen ASCII letters and digits (a person's), or eleven digits.
bool codiceFiscaleValido(const QString& cf) {
  if (cf.size() == 11) {
    for (const QChar c : cf)
      if (!cifraSidi(c)) return false;
    return true;
  }
  if (cf.size() != 16) return false;
  for (const QChar c : cf)
    if (!cifraSidi(c) && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) &&
        !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
      return false;
  return true;
}

QString codiceStato(const QString& codice) {
  return (QStringLiteral("0000") + codice).right(4);
}

int larghezzaIdComuni(platform::Ambiente& ambiente) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_comuni_id FROM tb_usr_comuni ORDER BY fs_comuni_id"));
    if (!rs.eof() && !rs.text(QStringLiteral("fs_comuni_id")).isEmpty())
      return int(rs.text(QStringLiteral("fs_comuni_id")).size());
  } catch (const platform::Errore&) {
    // The lookups of the rows will meet and tell the same fault.
  }
  return kLargComuneIdPredefinita;
}

bool chiediSiNo(platform::Ambiente& ambiente, const QString& testo, const QString& titolo) {
  return ambiente.host().messageBox(testo, mb::YesNo, titolo) == mb::Yes;
}

void informaSidi(platform::Ambiente& ambiente, const Scelte_Sidi& s, const QString& testo) {
  ambiente.host().messageBox(testo, mb::Information, s.titolo);
}

const QString Testo_Sidi_Interrotto =
    QStringLiteral("Importazione interrotta: nessuno studente è stato importato.");

// The person stopped the writing: its transaction is undone on the way out.
struct Scrittura_Sidi_Fermata {};

// Everything one run knows about the sheet it reads.
class Corsa_Sidi {
 public:
  Corsa_Sidi(platform::Ambiente& ambiente, Scelte_Sidi& s, QString nomeFile)
      : ambiente_(ambiente), s_(s), nomeFile_(std::move(nomeFile)) {}

  Esito_Sidi esegui(const QString& percorso);

 private:
  bool leggi(const QString& percorso);
  bool intestazione();
  bool controlla();
  // false when the run ends without writing (a refusal).
  bool decidi();
  std::optional<platform::Errore> scrivi();

  // Fills `riga` with the row's cells (a buffer kept from row to row: a row of two hundred texts
  // is not made again for each).
  void rigaBuffer(const platform::workbook::Row& celle, Riga_Sidi& riga) const;
  // Keeps the texts of the columns the run reads of checked row `r`, and puts them back into a
  // buffer whose other columns stay empty.
  void tieni(qsizetype r, const Riga_Sidi& riga);
  void metti(const Riga_Tenuta& tenuta, Riga_Sidi& riga) const;
  bool vuota(const platform::workbook::Row& celle) const;
  // Whether data row `r` of the sheet held nothing in the heading's columns (told as it was read).
  bool vuota(qsizetype r) const;
  // What the run keeps of row `r` as the sheet is read: the heading whole; of a data row, whether it
  // holds anything, and the cells of the columns the run reads (usata()).
  void tieni(qsizetype r, platform::workbook::Row& celle);
  bool usata(int colonna) const;
  int larghezzaCodice(int colonna) const;
  QString intestazioneColonna(int colonna) const;
  bool rifiutaCella(long riga, int colonna, const QString& motivo);
  bool primaRiga(const Riga_Sidi& riga);
  // 0 go on, 1 next row, 2 end
  int passiRiga(Riga_Sidi& riga, long numero);
  // Leggi_Id_Comune by id, each answer kept for the run: rows name the same few places. A read
  // that failed (no answer, no description) is not kept and tells its fault again.
  void comune(const QString& id, int& ok, QString& descrizione);
  QHash<QString, std::pair<int, QString>> comuni_;
  // Every hundred rows of the stage `fase` (0 check, 1 decide, 2 write) the progress, and whether
  // the person asked to stop.
  bool fermata(int fase, qsizetype fatte, qsizetype tutte);
  bool interrotta_ = false;

  platform::Ambiente& ambiente_;
  Scelte_Sidi& s_;
  QString nomeFile_;
  QString percorso_;  // native, named by the refusal of a workbook of another structure
  QString foglio_;
  // The sheet held as the reader's text, but for the cells the run never reads; a row's cells are made
  // when the run reaches it.
  platform::workbook::HeldSheet righe_;
  std::vector<bool> piene_;    // by row: whether it holds anything in the heading's columns
  int cLettura_ = 0;           // the tax-code column the reading found, 0 before the first data row
  qsizetype righeFoglio_ = 0;  // the sheet's rows, its heading's included
  std::vector<int> colonneTenute_;
  std::deque<Riga_Tenuta> tenute_;
  qsizetype tenutaInCorso_ = 0;
  platform::workbook::Row intestazione_;
  int colonne_ = 0;
  int c_ = Pcf_Iscritti;
  int larghezzaComuni_ = kLargComuneIdPredefinita;
  int primaDati_ = -1;  // the index of the first data row that is not empty
  QString codiceMinisteriale_;
  bool iscritti() const { return s_.elenco == Elenco_Sidi::Iscritti; }
  Parti_Classe classe_;
  QSet<QString> accettati_;
  QSet<QString> codiciPresenti_;  // the tax codes of tb_alu_alunni when the deciding began, in capitals
  std::deque<Alunno_Deciso> decisi_;
  Esito_Sidi esito_;
};

Esito_Sidi Corsa_Sidi::esegui(const QString& percorso) {
  // The run is long work: it shows how far it is, and the person may stop it with nothing written.
  const platform::WorkScope lavoro(ambiente_.host(), s_.titolo);
  percorso_ = QDir::toNativeSeparators(percorso);
  if (!leggi(percorso)) return esito_;
  classe_ = Parti_Voce_Classe(s_.voceClasse);
  larghezzaComuni_ = larghezzaIdComuni(ambiente_);
  if (!intestazione()) return esito_;
  // The columns the check keeps: those the reading kept, and the student's own past the heading's,
  // which the deciding and the writing fill in.
  for (int col = 1; col <= Colonne_Sidi_Massime; ++col)
    if (usata(col) || (col >= c_ && col <= c_ + 10)) colonneTenute_.push_back(col);
  righeFoglio_ = righe_.rowCount();
  const bool controllato = controlla();
  // What is left to read of the sheet is in the rows kept by the check.
  righe_ = platform::workbook::HeldSheet();
  if (!controllato || !decidi() || interrotta_) {
    if (interrotta_) informaSidi(ambiente_, s_, Testo_Sidi_Interrotto);
    esito_ = Esito_Sidi{};
    return esito_;
  }
  std::optional<platform::Errore> errore;
  try {
    errore = scrivi();
  } catch (const Scrittura_Sidi_Fermata&) {
    informaSidi(ambiente_, s_, Testo_Sidi_Interrotto);
    esito_ = Esito_Sidi{};
    return esito_;
  }
  if (errore) {
    ambiente_.host().messageBox(Testo_Import_Annullato(errore->numero(), errore->descrizione()), mb::Critical,
                                s_.titolo);
    esito_ = Esito_Sidi{};
    return esito_;
  }
  esito_.eseguita = true;
  return esito_;
}

bool Corsa_Sidi::leggi(const QString& percorso) {
  // Reading a large workbook takes its time too: it shows how far it is and may be stopped.
  const auto guarda = [this](qint64 letti, qint64 tutti) {
    ambiente_.host().progress(int(letti >> 10), int(qMax<qint64>(tutti >> 10, 1)));
    return platform::long_work::stopRequested(ambiente_.host());
  };
  try {
    righe_ = platform::workbook::readXlsFirstSheetHeld(
        percorso, guarda, [this](qsizetype r, platform::workbook::Row& celle) { tieni(r, celle); });
    foglio_ = righe_.name();
    if (righe_.rowCount() > 0) intestazione_ = righe_.row(0);
  } catch (const platform::Errore& e) {
    piene_.clear();
    informaSidi(ambiente_, s_,
                QStringLiteral("Il file ") + percorso_ +
                    QStringLiteral(" non è una cartella di lavoro Excel 97-2003 (.xls) leggibile: ") +
                    e.descrizione() +
                    QStringLiteral(
                        ". Se è stato scaricato da Sidi in un altro formato, aprirlo e salvarlo come .xls. "
                        "Impossibile proseguire."));
    return false;
  } catch (const platform::workbook::ReadingStopped&) {
    informaSidi(ambiente_, s_, Testo_Sidi_Interrotto);
    return false;
  }
  return true;
}

QString Corsa_Sidi::intestazioneColonna(int colonna) const {
  if (colonna < 1 || colonna > intestazione_.size()) return QString();
  return intestazione_.at(colonna - 1).toText().trimmed();
}

int Corsa_Sidi::larghezzaCodice(int colonna) const {
  if (colonna == c_ + 4 || colonna == c_ + 7) return larghezzaComuni_;
  if (colonna == c_ + 6) return kLargCodiceStato;
  if (colonna == c_ + 10) return kLargCap;
  return 0;
}

void Corsa_Sidi::rigaBuffer(const platform::workbook::Row& celle, Riga_Sidi& riga) const {
  const int piene = int(std::min<qsizetype>(colonne_, celle.size()));
  for (int col = 1; col <= piene; ++col)
    riga[std::size_t(col)] = Testo_Cella_Sidi(celle.at(col - 1), larghezzaCodice(col));
  // The columns past the row's cells, and those the run writes past the heading's (the birth
  // place and state), are empty as in a new buffer.
  const int fine = std::min(Colonne_Sidi_Massime, std::max(colonne_, c_ + 10));
  for (int col = piene + 1; col <= fine; ++col) riga[std::size_t(col)].clear();
}

bool Corsa_Sidi::vuota(const platform::workbook::Row& celle) const {
  for (int col = 1; col <= colonne_ && col <= celle.size(); ++col)
    if (!celle.at(col - 1).toText().trimmed().isEmpty()) return false;
  return true;
}

bool Corsa_Sidi::vuota(qsizetype r) const {
  return r < 0 || std::size_t(r) >= piene_.size() || !piene_[std::size_t(r)];
}

// The columns are the heading cells up to the first empty one.
int colonneIntestazione(const platform::workbook::Row& intest) {
  const auto testoIntestazione = [&intest](int colonna) {
    return colonna >= 1 && colonna <= intest.size() ? intest.at(colonna - 1).toText() : QString();
  };
  int colonne = 0;
  while (colonne < Colonne_Sidi_Massime && !testoIntestazione(colonne + 1).isEmpty()) ++colonne;
  return colonne;
}

// The columns of a data row the run reads: the school's code (whose order tells an attending
// workbook's columns, read even past the heading's), the school year and the year of the course, the
// class and section of the attending students, and the student's own from the tax code on. The others
// (the SIDI download has long texts among them) only tell whether the row is empty.
bool Corsa_Sidi::usata(int colonna) const {
  if (colonna == 2) return true;
  if (colonna > colonne_) return false;
  if (colonna >= 3 && colonna <= 4) return true;
  if (!iscritti() && (colonna == 5 || colonna == 6)) return true;
  return cLettura_ > 0 && colonna >= cLettura_ && colonna <= cLettura_ + 10;
}

void Corsa_Sidi::tieni(qsizetype r, platform::workbook::Row& celle) {
  // The heading is kept whole: it names the columns, and the refusal of a cell names its own.
  if (r == 0) {
    colonne_ = colonneIntestazione(celle);
    return;
  }
  const bool piena = !vuota(celle);
  if (piene_.size() <= std::size_t(r)) piene_.resize(std::size_t(r) + 1, false);
  piene_[std::size_t(r)] = piena;
  if (!piena) {
    celle.clear();
    return;
  }
  // The tax code's column, as intestazione() finds it from the first data row.
  if (cLettura_ == 0)
    cLettura_ = iscritti() ? Pcf_Iscritti : Pcf_Per_Ordine(Testo_Cella_Sidi(celle.value(1)).mid(2, 2));
  for (int col = 1; col <= celle.size(); ++col)
    if (!usata(col)) celle[col - 1] = Cell();
}

bool Corsa_Sidi::intestazione() {
  const platform::workbook::Row& intest = intestazione_;
  const auto testoIntestazione = [&intest](int colonna) {
    return colonna >= 1 && colonna <= intest.size() ? intest.at(colonna - 1).toText() : QString();
  };
  colonne_ = colonneIntestazione(intest);
  for (qsizetype r = 1; r < righe_.rowCount(); ++r)
    if (!vuota(r)) {
      primaDati_ = int(r);
      break;
    }

  if (iscritti()) {
    if (colonne_ >= 6 && testoIntestazione(7) != kCodiceFiscale) {
      informaSidi(
          ambiente_, s_,
          QStringLiteral("Attenzione, il file selezionato <") + percorso_ +
              QStringLiteral("> non ha la struttura prevista per il file generato da Sidi <Alunni Iscritti>. "
                             "Impossibile Proseguire."));
      return false;
    }
    c_ = Pcf_Iscritti;
    return true;
  }
  if (primaDati_ < 0) return true;  // a heading alone: nothing to import
  const QString ordine = Testo_Cella_Sidi(righe_.row(primaDati_).value(1)).mid(2, 2);
  if (ordine == QLatin1String("AA")) {
    informaSidi(ambiente_, s_,
                QStringLiteral("Attenzione, il file selezionato è riferito ad una scuola dell'infanzia. "
                               "Impossibile Proseguire."));
    return false;
  }
  c_ = Pcf_Per_Ordine(ordine);
  if (testoIntestazione(c_) != kCodiceFiscale) {
    informaSidi(ambiente_, s_,
                QStringLiteral("Attenzione, il file selezionato <") + percorso_ +
                    QStringLiteral(
                        "> non ha la struttura prevista per il file generato da Sidi <Alunni Frequentanti>. "
                        "Impossibile Proseguire."));
    return false;
  }
  QString codice;
  Leggi_Id_Scuola_Istituto(ambiente_, s_.scuola, 4, codice);
  codiceMinisteriale_ = codice;
  if (codice.mid(2, 2) != ordine) {
    informaSidi(
        ambiente_, s_,
        QStringLiteral("Attenzione, l'ordine scuola sul file scaricato da Sidi è diverso da quello della "
                       "Scuola Selezionata. Impossibile Proseguire."));
    return false;
  }
  return true;
}

bool Corsa_Sidi::rifiutaCella(long riga, int colonna, const QString& motivo) {
  ambiente_.host().messageBox(
      Errore_Cella(percorso_, foglio_, riga, colonna, intestazioneColonna(colonna), motivo), mb::Exclamation,
      s_.titolo);
  return false;
}

bool Corsa_Sidi::fermata(int fase, qsizetype fatte, qsizetype tutte) {
  if (fatte % 100 != 0) return false;
  ambiente_.host().progress(int(fase * tutte + fatte), int(3 * tutte));
  if (!platform::long_work::stopRequested(ambiente_.host())) return false;
  interrotta_ = true;
  return true;
}

bool Corsa_Sidi::controlla() {
  const int sezione = c_ == 9 ? 5 : 6;
  Riga_Sidi riga;
  for (qsizetype r = 1; r < righe_.rowCount(); ++r) {
    if (fermata(0, r, righe_.rowCount())) return false;
    if (vuota(r)) continue;
    const platform::workbook::Row celle = righe_.row(r);
    rigaBuffer(celle, riga);
    if (Filtra_Alunni(ambiente_, s_, riga, c_, false) != 0) {
      // The first row tells the school and the year even when it is not imported.
      if (r == primaDati_) tieni(r, riga);
      continue;
    }
    const long numero = r + 1;
    const auto colonna = [&riga](int col) -> const QString& { return riga[std::size_t(col)]; };
    const auto cella = [this, &celle](int col) {
      return col <= colonne_ && col <= celle.size() ? celle.at(col - 1) : Cell();
    };
    if (!iscritti() && colonna(sezione).size() > kLargSezione)
      return rifiutaCella(numero, sezione, Motivo_Testo_Lungo(kLargSezione));
    const QString& cf = colonna(c_);
    if (cella(c_).kind() == CellKind::Number || (!cf.isEmpty() && !codiceFiscaleValido(cf)))
      return rifiutaCella(numero, c_, QStringLiteral("codice fiscale non valido <") + cf + QLatin1Char('>'));
    if (cf.isEmpty() && !colonna(c_ + 1).isEmpty())
      return rifiutaCella(numero, c_, QStringLiteral("codice fiscale mancante"));
    if (colonna(c_ + 1).isEmpty()) return rifiutaCella(numero, c_ + 1, QStringLiteral("cognome mancante"));
    if (colonna(c_ + 1).size() > kLargCognome)
      return rifiutaCella(numero, c_ + 1, Motivo_Testo_Lungo(kLargCognome));
    if (colonna(c_ + 2).size() > kLargNome)
      return rifiutaCella(numero, c_ + 2, Motivo_Testo_Lungo(kLargNome));
    if (colonna(c_ + 3) != QLatin1String("M") && colonna(c_ + 3) != QLatin1String("F"))
      return rifiutaCella(numero, c_ + 3,
                          QStringLiteral("sesso non valido <") + colonna(c_ + 3) + QLatin1Char('>'));
    if (colonna(c_ + 4).size() > kLargComune)
      return rifiutaCella(numero, c_ + 4, Motivo_Testo_Lungo(kLargComune));
    if (!dataSidiValida(colonna(c_ + 5))) return rifiutaCella(numero, c_ + 5, Motivo_Data(colonna(c_ + 5)));
    if (colonna(c_ + 7).size() > kLargComune)
      return rifiutaCella(numero, c_ + 7, Motivo_Testo_Lungo(kLargComune));
    if (colonna(c_ + 9).size() > kLargIndirizzo)
      return rifiutaCella(numero, c_ + 9, Motivo_Testo_Lungo(kLargIndirizzo));
    if (colonna(c_ + 10).size() > kLargCap)
      return rifiutaCella(numero, c_ + 10, Motivo_Testo_Lungo(kLargCap));
    tieni(r, riga);
  }
  return true;
}

void Corsa_Sidi::tieni(qsizetype r, const Riga_Sidi& riga) {
  Riga_Tenuta t;
  t.riga = r;
  qsizetype lunghezza = 0;
  for (const int col : colonneTenute_) lunghezza += riga[std::size_t(col)].size();
  t.testi.reserve(lunghezza);
  for (std::size_t i = 0; i < colonneTenute_.size(); ++i) {
    t.testi += riga[std::size_t(colonneTenute_[i])];
    t.fini[i] = quint32(t.testi.size());
  }
  tenute_.push_back(std::move(t));
}

void Corsa_Sidi::metti(const Riga_Tenuta& tenuta, Riga_Sidi& riga) const {
  qsizetype inizio = 0;
  for (std::size_t i = 0; i < colonneTenute_.size(); ++i) {
    riga[std::size_t(colonneTenute_[i])] = tenuta.testi.mid(inizio, qsizetype(tenuta.fini[i]) - inizio);
    inizio = tenuta.fini[i];
  }
}

// The school code and the school year of the first data row. false: the person chose to stop.
bool Corsa_Sidi::primaRiga(const Riga_Sidi& riga) {
  if (iscritti()) {
    QString codice;
    Leggi_Id_Scuola_Istituto(ambiente_, s_.scuola, 4, codice);
    codiceMinisteriale_ = codice;
  }
  const QString& codiceFile = riga[2];
  if (codiceFile != codiceMinisteriale_.left(10) && codiceFile != codiceMinisteriale_.mid(10)) {
    if (!chiediSiNo(ambiente_,
                    QStringLiteral("Il Codice Meccanografico della Scuola sul file <") + codiceFile +
                        QStringLiteral("> è diverso da quello della Scuola Selezionata <") +
                        codiceMinisteriale_.left(10) + QStringLiteral(">.") + shell::ACapo +
                        QStringLiteral("Prosegui ugualmente con l'importazione ?"),
                    QStringLiteral("Codice Meccanografico della Scuola")))
      return false;
  }
  const QString& anno = riga[3];
  if (iscritti()) {
    if (anno != s_.annoSc1 && !chiediSiNo(ambiente_,
                                          QStringLiteral("l'anno Scolastico sul File <") + anno +
                                              QStringLiteral("> è diverso da quello impostato <") +
                                              s_.annoSc1 + QStringLiteral(">.") + shell::ACapo +
                                              QStringLiteral("Prosegui ugualmente con l'importazione ?"),
                                          QStringLiteral("Controllo su Anno Scolastico di Iscrizione")))
      return false;
  } else if (anno.left(4) != s_.annoSc1 &&
             !chiediSiNo(ambiente_,
                         QStringLiteral("l'anno Scolastico sul File <") + anno +
                             QStringLiteral("> è diverso da quello impostato <") + s_.annoSc1 +
                             QLatin1Char('/') + s_.annoSc2 + QStringLiteral(">.") + shell::ACapo +
                             QStringLiteral("Prosegui ugualmente con l'importazione ?"),
                         QStringLiteral("Controllo su Anno Scolastico di Frequenza"))) {
    return false;
  }
  return true;
}

int Corsa_Sidi::passiRiga(Riga_Sidi& riga, long numero) {
  const int c = c_;
  const QString nome = nomeStudente(riga, c);
  static const QString prosegui =
      shell::ACapo + QStringLiteral("Prosegui con l'importazione dello Studente Successivo ?");
  // A refusing question: Yes goes on with the next row, No ends the import.
  const auto scarta = [&](const QString& testo, const QString& titolo) {
    return chiediSiNo(ambiente_, testo, titolo) ? 1 : 2;
  };
  const QString titoloCf = QStringLiteral("Controllo su Codice Fiscale dello Studente");
  QString& colonna4 = riga[4];
  QString& nascita = riga[std::size_t(c + 4)];
  QString& stato = riga[std::size_t(c + 6)];
  const QString& residenza = riga[std::size_t(c + 7)];
  const QString& cf = riga[std::size_t(c)];

  Alunno_Deciso d;
  d.riga_foglio = numero;
  d.tenuta = tenutaInCorso_;
  int ok = 0;
  QString idAlunno, scuolaAlunno;
  bool giaQui = accettati_.contains(cf.toUpper());
  if (!giaQui) {
    // Only a tax code the table holds is looked up: the others are new students.
    if (codiciPresenti_.contains(cf.toUpper())) {
      Leggi_CF_Alunno(ambiente_, ok, 0, cf, idAlunno, scuolaAlunno);
    } else {
      ok = 1;
    }
    giaQui = ok == 0 && scuolaAlunno == s_.scuola;
  }
  if (giaQui)
    return scarta(
        QStringLiteral("Lo Studente <") + nome +
            QStringLiteral("> è già presente nella tabella degli Alunni sulla stessa Scuola e pertanto "
                           "verrà scartato.") +
            prosegui,
        titoloCf);
  if (ok == 0) {
    const QString voce = Cerca_Scuola_Su_Lista(s_.vociScuole, scuolaAlunno);
    if (!chiediSiNo(
            ambiente_,
            QStringLiteral("Lo Studente <") + nome +
                QStringLiteral("> è già presente nella tabella degli Alunni associato alla scuola <") + voce +
                QStringLiteral(">.") + shell::ACapo + QStringLiteral("Vuoi Trasferirlo sulla Scuola <") +
                s_.scuola + QStringLiteral("> ?"),
            titoloCf))
      return 1;
    d.trasferito = true;
    d.idAlunno = idAlunno;
    d.scuolaAlunno = scuolaAlunno;
  }

  const QString annoRiga = iscritti() ? colonna4 : colonna4.left(1);
  if (classe_.annoCorso != annoRiga)
    return scarta(
        QStringLiteral("L'alunno ") + nome + QStringLiteral(" ha l'anno di corso <") + annoRiga +
            QStringLiteral("> diverso da quello della classe impostata e pertanto verrà scartato.") +
            shell::ACapo + QStringLiteral("Prosegui con l'importazione dello studente successivo ?"),
        QStringLiteral("Controllo su Anno di Corso"));

  QString descrizione;
  if (!nascita.isEmpty()) {
    comune(nascita, ok, descrizione);
    if (ok == 1)
      return scarta(
          QStringLiteral("Il Comune di nascita <") + nascita + QStringLiteral("> dello Studente ") + nome +
              QStringLiteral(" non è presente in Voved e pertanto lo Studente verrà scartato.") + prosegui,
          QStringLiteral("Controllo su Comune di Nascita"));
    if (stato.isEmpty()) stato = QStringLiteral("0001");
  } else {
    QString catastale;
    Leggi_Id_stati_Sidi(ambiente_, ok, stato, 1, catastale);
    if (ok == 1)
      return scarta(QStringLiteral("Non esiste sulla tabella Stati di Sidi lo stato con Codice <") + stato +
                        QStringLiteral("> da associare allo Studente ") + nome +
                        QStringLiteral(" e pertanto l'alunno verrà scartato.") + prosegui,
                    titoloCf);
    Leggi_Id_Comune(ambiente_, ok, catastale, 2, descrizione);
    if (ok == 1)
      return scarta(QStringLiteral("Non esiste su Voved un comune con Codice Catastale <") + catastale +
                        QStringLiteral("> da associare allo Studente ") + nome +
                        QStringLiteral(" e pertanto lo Studente verrà scartato.") + prosegui,
                    titoloCf);
    nascita = descrizione;
  }
  if (!residenza.isEmpty()) {
    comune(residenza, ok, descrizione);
    if (ok == 1)
      return scarta(QStringLiteral("Il Comune di residenza <") + residenza +
                        QStringLiteral("> dello Studente ") + nome +
                        QStringLiteral(" non è presente in Voved e pertanto lo Studente verrà scartato.") +
                        prosegui,
                    QStringLiteral("Controllo su Comune di Residenza"));
  }
  if (s_.pannello)
    s_.pannello((iscritti() ? QStringLiteral("Esame Studente <") : QStringLiteral("Esame Studente: <")) +
                nome + QLatin1Char('>'));
  accettati_.insert(cf.toUpper());
  d.nascita = nascita;
  d.stato = stato;
  if (d.trasferito)
    ++esito_.trasferiti;
  else
    ++esito_.importati;
  decisi_.push_back(std::move(d));
  return 0;
}

void Corsa_Sidi::comune(const QString& id, int& ok, QString& descrizione) {
  if (const auto letto = comuni_.constFind(id); letto != comuni_.cend()) {
    ok = letto->first;
    descrizione = letto->second;
    return;
  }
  Leggi_Id_Comune(ambiente_, ok, id, 1, descrizione);
  if (ok == 1 || !descrizione.isEmpty()) comuni_.insert(id, {ok, descrizione});
}

bool Corsa_Sidi::decidi() {
  const output::Memo_Letture::Corsa memo(ambiente_);
  try {
    platform::db::Recordset cf = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_alu_cf FROM tb_alu_alunni WHERE fs_alu_cf IS NOT NULL"));
    for (; !cf.eof(); cf.moveNext()) codiciPresenti_.insert(cf.text(QStringLiteral("fs_alu_cf")).toUpper());
  } catch (const platform::Errore& e) {
    // Without the list every tax code is looked up by itself, and the lookup tells its faults.
    codiciPresenti_.clear();
    Q_UNUSED(e);
  }
  Riga_Sidi riga;
  // The rows the check did not keep are empty, or out of the surname range or the class: the
  // filter would pass them over without a question.
  std::size_t prossima = 0;
  for (qsizetype r = 1; r < righeFoglio_; ++r) {
    if (fermata(1, r, righeFoglio_)) return true;
    if (prossima >= tenute_.size() || tenute_[prossima].riga != r) continue;
    tenutaInCorso_ = qsizetype(prossima);
    metti(tenute_[prossima++], riga);
    const bool prima = r == primaDati_;
    if (prima && !iscritti() && !primaRiga(riga)) return true;
    const int salta = Filtra_Alunni(ambiente_, s_, riga, c_, s_.pilotata);
    if (salta == 1) continue;
    if (salta == 2) return true;
    if (prima && iscritti() && !primaRiga(riga)) return true;
    if (passiRiga(riga, r + 1) == 2) return true;
  }
  return true;
}

std::optional<platform::Errore> Corsa_Sidi::scrivi() {
  platform::db::Connessione& db = ambiente_.connessione();
  try {
    platform::db::TransactionScope transazione(db);
    // The last number given: the greatest id and the counter, whichever is higher, read inside the
    // transaction so that nobody takes the same ids meanwhile.
    long long ultimo = 0;
    QSet<QString> codici, ids, conCurricolo;
    {
      platform::db::Recordset alunni =
          db.query(QStringLiteral("SELECT fs_alu_id, fs_alu_cf FROM tb_alu_alunni"));
      for (; !alunni.eof(); alunni.moveNext()) {
        const QString id = alunni.text(QStringLiteral("fs_alu_id"));
        ids.insert(id);
        ultimo = std::max(ultimo, Numero_Id_Alunno(id));
        if (!alunni.isNull(QStringLiteral("fs_alu_cf")))
          codici.insert(alunni.text(QStringLiteral("fs_alu_cf")).toUpper());
      }
      platform::db::Recordset sit = db.query(QStringLiteral("SELECT DISTINCT fs_sit_alu_id FROM tb_alu_sit"));
      for (; !sit.eof(); sit.moveNext()) conCurricolo.insert(sit.text(QStringLiteral("fs_sit_alu_id")));
    }
    bool contatoreEsiste = false;
    {
      platform::db::Recordset seq =
          db.query(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = ?"),
                   {QStringLiteral("tb_alu_alunni")});
      if (!seq.eof()) {
        contatoreEsiste = true;
        ultimo = std::max(ultimo, Numero_Id_Alunno(seq.text(QStringLiteral("fs_seq_next"))));
      }
    }
    const Parti_Classe& cl = classe_;
    const QString dataIscrizione = dataIsoSidi(s_.dataIscrizione);
    const int c = c_;
    Riga_Sidi r;
    std::array<QString, 64> inserimenti;
    for (std::size_t k = 0; k < decisi_.size(); ++k) {
      if (fermata(2, qsizetype(k), qsizetype(decisi_.size()))) throw Scrittura_Sidi_Fermata{};
      const Alunno_Deciso& d = decisi_[k];
      metti(tenute_[std::size_t(d.tenuta)], r);
      r[std::size_t(c + 4)] = d.nascita;
      r[std::size_t(c + 6)] = d.stato;
      const auto col = [&r](int n) -> const QString& { return r[std::size_t(n)]; };
      QString id;
      if (d.trasferito) {
        platform::db::Recordset ora = db.query(
            QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = ?"), {d.idAlunno});
        if (ora.eof() || ora.text(QStringLiteral("fs_alu_sc_id")) != d.scuolaAlunno)
          throw platform::Errore(platform::codici::RigaNonTrovata,
                                 QStringLiteral("lo studente ") + d.idAlunno + QStringLiteral(" (") +
                                     nomeStudente(r, c) +
                                     QStringLiteral(") è stato modificato nel frattempo"));
        db.execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_sc_id = ? WHERE fs_alu_id = ?"),
                   {s_.scuola, d.idAlunno});
        id = d.idAlunno;
      } else {
        if (codici.contains(col(c).toUpper()))
          throw platform::Errore(platform::codici::VincoloViolato,
                                 QStringLiteral("lo studente con codice fiscale ") + col(c) +
                                     QStringLiteral(" è stato registrato nel frattempo"));
        id = Id_Alunno(++ultimo);
        if (ids.contains(id))
          throw platform::Errore(platform::codici::VincoloViolato, QStringLiteral("il codice studente ") +
                                                                       id + QStringLiteral(" è già in uso"));
        codici.insert(col(c).toUpper());
        ids.insert(id);
        QVariantList valori = {id, col(c + 1), col(c + 2), col(c + 4), dataIsoSidi(col(c + 5)), col(c + 3)};
        // The columns a row leaves out are those of its empty cells: each set of them has its
        // statement, made once.
        unsigned forma = 0;
        const auto se = [&](bool condizione, unsigned bit, const QVariant& valore) {
          if (!condizione) return;
          forma |= bit;
          valori << valore;
        };
        se(!col(c + 6).isEmpty(), 1, codiceStato(col(c + 6)));
        se(!col(c + 6).isEmpty(), 2, codiceStato(col(c + 6)));
        se(!col(c + 9).isEmpty(), 4, col(c + 9));
        se(!col(c + 10).isEmpty(), 8, col(c + 10));
        se(!col(c + 7).isEmpty(), 16, col(c + 7));
        se(!col(c).isEmpty(), 32, col(c));
        valori << s_.scuola << 1 << QStringLiteral("0") << QStringLiteral("0");
        QString& sql = inserimenti[forma];
        if (sql.isEmpty()) {
          QStringList colonne = {QStringLiteral("fs_alu_id"),   QStringLiteral("fs_alu_cogn"),
                                 QStringLiteral("fs_alu_nome"), QStringLiteral("fs_alu_cn_id"),
                                 QStringLiteral("fd_alu_dtn"),  QStringLiteral("fs_alu_sex")};
          const char* facoltative[] = {"fs_alu_stato_id", "fs_alu_citt_id", "fs_alu_indi",
                                       "fs_alu_cap",      "fs_alu_com_id",  "fs_alu_cf"};
          for (unsigned b = 0; b < 6; ++b)
            if (forma & (1u << b)) colonne << QString::fromLatin1(facoltative[b]);
          colonne << QStringLiteral("fs_alu_sc_id") << QStringLiteral("fi_alu_flg_dp")
                  << QStringLiteral("fs_alu_no_comp") << QStringLiteral("fs_alu_st_civ");
          QStringList segnaposto;
          for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
          sql = QStringLiteral("INSERT INTO tb_alu_alunni (") + colonne.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        db.execute(sql, valori);
      }
      if (s_.soloAnagrafica) continue;
      // A student who already has curriculum rows gets the next progressive after his highest.
      long long progressivo = 0;
      if (conCurricolo.contains(id)) {
        platform::db::Recordset sit =
            db.query(QStringLiteral("SELECT fs_sit_progr FROM tb_alu_sit WHERE fs_sit_alu_id = ?"), {id});
        for (; !sit.eof(); sit.moveNext())
          progressivo = std::max(progressivo, Numero_Id_Alunno(sit.text(QStringLiteral("fs_sit_progr"))));
      }
      conCurricolo.insert(id);
      const QString progr = (QStringLiteral("0000") + QString::number(progressivo + 1)).right(4);
      const QString annoCorso = iscritti() ? col(4) : col(4).left(1);
      const QString sezione = iscritti() ? cl.sezione : (c == 9 ? col(5) : col(6));
      db.execute(
          QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_sc_id, fs_sit_alu_id, fs_sit_as, fs_sit_progr, "
                         "fd_sit_dt_iscr, fi_sit_vltiscr, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, "
                         "fs_sit_cla_id, fs_sit_note, fi_sit_cr_sco, fi_sit_pos_reg, fs_sit_flg_Priv, "
                         "fs_sit_flg_ass, fs_sit_flg_gs, fs_sit_flg_me, fs_sit_flg_act) VALUES "
                         "(?, ?, ?, ?, ?, 1, ?, ?, ?, ?, '', 0, 0, '0', '0', '0', '0', '1')"),
          {s_.scuola, id, s_.annoSc1, progr, dataIscrizione, cl.corso, annoCorso.toInt(), sezione,
           cl.idClasse});
    }
    const QString contatore = QString::number(ultimo);
    if (contatoreEsiste)
      db.execute(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = ? WHERE fs_seq_id = ?"),
                 {contatore, QStringLiteral("tb_alu_alunni")});
    else
      db.execute(QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES (?, ?)"),
                 {QStringLiteral("tb_alu_alunni"), contatore});
    transazione.commit();
  } catch (const platform::Errore& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace

int Pcf_Per_Ordine(const QString& ordine) {
  if (ordine == QLatin1String("EE")) return 9;
  if (ordine == QLatin1String("MM")) return 12;
  return 10;
}

QString Testo_Cella_Sidi(const Cell& cella, int larghezzaCodice) {
  if (larghezzaCodice > 0 && cella.kind() == CellKind::Number) {
    const double n = cella.toNumber();
    if (n >= 0 && n < 1e15 && std::floor(n) == n) {
      const QString cifre = QString::number(static_cast<long long>(n));
      return cifre.size() < larghezzaCodice
                 ? QString(larghezzaCodice - cifre.size(), QLatin1Char('0')) + cifre
                 : cifre;
    }
  }
  return cella.toText().trimmed();
}

int Filtra_Alunni(platform::Ambiente& ambiente, Scelte_Sidi& s, const Riga_Sidi& riga, int Pcf, bool pilota) {
  const bool iscritti = s.elenco == Elenco_Sidi::Iscritti;
  const int c = iscritti ? Pcf_Iscritti : Pcf;
  const QString& cognome = riga[std::size_t(c + 1)];
  const QString& nome = riga[std::size_t(c + 2)];
  if (s.codFi.isEmpty() && !s.codIn.isEmpty()) s.codFi = s.codIn;
  const QString nominativo = (cognome + QLatin1Char(' ') + nome).toUpper();
  if (!s.codIn.isEmpty() && nominativo.left(s.codIn.size()) < s.codIn) return 1;
  if (!s.codFi.isEmpty() && nominativo.left(s.codFi.size()) > s.codFi) return 1;
  if (!iscritti) {
    const QString classeRiga = Pcf == 9 ? riga[4] + riga[5] : riga[4];
    if (classeRiga != Parti_Voce_Classe(s.voceClasse).classe) return 1;
  }
  if (pilota) {
    switch (ambiente.host().messageBox(QStringLiteral("Vuoi Importare lo studente <") + cognome +
                                           QLatin1Char(' ') + nome + QStringLiteral("> ?"),
                                       mb::YesNoCancel, QStringLiteral("Import Pilotato"))) {
      case mb::Yes: return 0;
      case mb::No: return 1;
      default: return 2;
    }
  }
  return 0;
}

Esito_Sidi Importa_Sidi(platform::Ambiente& ambiente, Scelte_Sidi& s, const QString& percorso,
                        const QString& nomeFile) {
  Corsa_Sidi corsa(ambiente, s, nomeFile);
  return corsa.esegui(percorso);
}

}  // namespace exchange::sidi_students
