/*
 * Lays out the detail rows as lines of fixed-width cells and sends them to the chosen device with
 * headings and page breaks. PreparaIntestazione builds the headings, Inizia_Corsa resets the run,
 * and Inizia_Dipendente puts a name in the title before that employee's rows. Each row then enters
 * through RigaDiStampa_da_TFR, which finds its values, has Riga_Di make the line and passes it to
 * Stampa_Riga. Headings and rows follow the same column order and the same widths in
 * Lunghezze_Area_1, which keeps them aligned. `Cr`, the lines left on the page, drives the breaks.
 */
#include "payroll/tfr_details/prospetto_tfr.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/lunghezze.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <bit>
#include <vector>

namespace payroll::tfr_details {

namespace {

// `codice` is the number used in Campi_Prospetto_Tfr and also the index into Lunghezze_Area_1;
// `tipo` is the kind handed to the cell formatting.
struct Colonna_Tfr {
  int codice;
  const char* titolo;
  int tipo;
};

// The catalogue of the listing's columns.
constexpr Colonna_Tfr kColonneTfr[] = {
    {0, "Mese", 1},          {3, "DT Inizio", 0},
    {4, "DT Fine", 0},       {5, "GG", 1},
    {6, "Ore", 2},           {8, "Qual.Retribut.", 0},
    {9, "Sede Servizio", 0}, {10, "Stipendio", 2},
    {11, "I.I.S.", 2},       {12, "St.su13^", 2},
    {13, "IISsu13^", 2},     {14, "Rpd/Cia ", 2},
    {17, "Anno", 0},         {18, "Utile", 0},
    {19, "Inter.", 0},       {20, "GG.T", 1},
    {21, "Ore T.", 2},       {23, "Gm", 0},
};

// Returns null for a code outside the catalogue, and both callers test for it: the caption becomes
// empty and the kind 0.
const Colonna_Tfr* colonnaTfr(int codice) {
  for (const Colonna_Tfr& c : kColonneTfr)
    if (c.codice == codice) return &c;
  return nullptr;
}

// Takes the flag as a digit or as a letter; anything else, an empty value included, leaves the
// cell blank.
QString siNoTfr(const QString& flag) {
  if (flag == QLatin1String("0") || flag == QLatin1String("N")) return QStringLiteral("No");
  if (flag == QLatin1String("1") || flag == QLatin1String("S")) return QStringLiteral("Si");
  return {};
}

// The listing's columns in print order, with their kind.
struct Cella_Tfr {
  int codice;
  int tipo;
};

// Split once, at the first call, and then shared by all listings. "1700" gives codes 17 and 0; the
// loop's bound ignores a last digit without its pair.
const std::vector<Cella_Tfr>& celleTfr() {
  static const std::vector<Cella_Tfr> celle = [] {
    std::vector<Cella_Tfr> c;
    for (int i = 0; i + 1 < Campi_Prospetto_Tfr.size(); i += 2) {
      const int codice = Campi_Prospetto_Tfr.mid(i, 2).toInt();
      const Colonna_Tfr* colonna = colonnaTfr(codice);
      c.push_back({codice, colonna ? colonna->tipo : 0});
    }
    return c;
  }();
  return celle;
}

// Where a column is among Colonne_Prospetto_Tfr.
enum Campo_Tfr {
  // These are positions, not codes: they index Valori_Prospetto, which is filled in the order of
  // Colonne_Prospetto_Tfr. A name added or moved in one list without the other shifts every later
  // cell to a wrong value.
  kAnnok,
  kMesek,
  kIni,
  kEnd,
  kGg,
  kSgg,
  kOre,
  kSore,
  kLivId,
  kScId,
  kSti,
  kIis,
  kTSti,
  kTIis,
  kRdpcia,
  kSerUtl,
  kInter,
};

// A value of the row as text; a column the row lacks reads as empty.
QString valoreRiga(const Valori_Prospetto& riga, Campo_Tfr colonna, bool data = false) {
  const QVariant& v = riga[std::size_t(colonna)];
  if (v.isNull() || !v.isValid()) return {};
  if (data) return shell::Data_Da_Valore(v);
  return platform::text::valueToText(v);
}

// The columns of a stored row that the listing's cells read (see Riga_Di).
const QString kColonneProspettoTfr = [] {
  // The SELECT lists the columns in array order, so that field i of the record can go straight to
  // place i of the row's values.
  QStringList c;
  for (const char* nome : Colonne_Prospetto_Tfr) c << QString::fromLatin1(nome);
  return c.join(QStringLiteral(", "));
}();

QString importoSimulato(double valore) {
  return shell::Str(valore).trimmed();
}

}  // namespace

QString Titolo_Colonna_Tfr(int codice) {
  const Colonna_Tfr* c = colonnaTfr(codice);
  return c ? QString::fromUtf8(c->titolo) : QString();
}

// The widths are set from the start, so headings and lines can be made even if
// leggi_Parametri_Area is not called.
Prospetto_Tfr::Prospetto_Tfr(platform::Ambiente& ambiente) : ambiente_(ambiente) {
  Imposta_Lunghezze_Predefinite();
}

void Prospetto_Tfr::leggi_Parametri_Area() {
  const QString stringa = platform::ini::readString(shell::File_Ini_Condiviso(ambiente_),
                                                    output::Sezione_Lunghezze(QStringLiteral("RETRIBUZIONI")),
                                                    QStringLiteral("Dett___TFR"));
  output::Leggi_Stringa_Lunghezze(stringa, Lunghezze_Area_1);
}

void Prospetto_Tfr::Imposta_Lunghezze_Predefinite() {
  output::Leggi_Stringa_Lunghezze(Lunghezze_Prospetto_Tfr, Lunghezze_Area_1);
}

// A failed lookup is shown to the user and leaves the text empty, so the headings are still built.
QString Prospetto_Tfr::scuola(const QString& id) {
  QString testo;
  try {
    const output::Lettura_Codice letto = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {id},
        {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_cod_mec")});
    testo = letto.testo(0) + QStringLiteral(" - ") + letto.testo(1) + QStringLiteral(" - ") +
            QStringLiteral(" - Cod.Mec.:") + letto.testo(2);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
  return testo;
}

void Prospetto_Tfr::PreparaIntestazione(const Selezioni_Prospetto& selezioni) {
  Righe_Intestazione.fill(QString());
  Righe_Intestazione[5] = Br;
  Righe_Intestazione[6] = Br;
  for (int i = 0; i + 1 < Campi_Prospetto_Tfr.size(); i += 2) {
    const int codice = Campi_Prospetto_Tfr.mid(i, 2).toInt();
    const int w = Lunghezze_Area_1[std::size_t(codice)];
    Righe_Intestazione[5] += QString(w, QLatin1Char('-')) + Br;
    Righe_Intestazione[6] += Titolo_Colonna_Tfr(codice).leftJustified(w, QLatin1Char(' '), true) + Br;
  }
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  // A file gets no page headings: Stampa_Riga writes only the caption line, already built above,
  // so the school and the title are not needed.
  if (d.Tipo_Dispositivo == output::Dispositivo_File) {
    Pos_Dip = 0;
    return;
  }
  const int L = output::Imposta_Larghezza_Colonne(ambiente_, Righe_Intestazione, Br);
  const QString testoScuola =
      selezioni.Id_Scuola.isEmpty()
          ? selezioni.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + selezioni.Cod_Fis_Scuola
          : scuola(selezioni.Id_Scuola);
  output::Righe_Scuola(Righe_Intestazione, L, testoScuola);
  QString titolo = QStringLiteral("Prospetto Dettagli TFR") + QStringLiteral(" Da Data: ") +
                   selezioni.Da_Data + QStringLiteral(" A Data: ") + selezioni.A_Data;
  if (!selezioni.Qualifica.isEmpty()) titolo += QStringLiteral(" Qualifica:") + selezioni.Qualifica;
  if (!selezioni.Tipo_Nomina.isEmpty()) titolo += QStringLiteral(" Tipo Nomina:") + selezioni.Tipo_Nomina;
  if (titolo.size() > L) {
    Righe_Intestazione[3] = titolo.left(L);
    titolo = titolo.mid(L);
  }
  Righe_Intestazione[4] = titolo;
  Pos_Dip = int(titolo.size());
}

void Prospetto_Tfr::Inizia_Corsa() {
  // Emptying the cells makes Riga_Di start afresh, so a qualification's description looked up in
  // an earlier run is not used again in this one.
  celleFatte_.clear();
  // At 0 the first line printed takes the counter below zero, which brings out the page headings,
  // or the caption line in a file.
  Cr = 0;
  npag = 0;
  Primst = 0;
  StampatoQualcosa = 0;
}

// Cutting the title back to `Pos_Dip` removes the previous employee's name before the new one is
// added. In a file the reset of `Cr` adds nothing, because `Primst` already records that the
// captions were written.
void Prospetto_Tfr::Inizia_Dipendente(const QString& Nominativo) {
  Cr = 0;
  if (output::dispositivo(ambiente_).Tipo_Dispositivo != output::Dispositivo_File)
    Righe_Intestazione[4] = Righe_Intestazione[4].left(Pos_Dip) + QLatin1Char(' ') + Nominativo;
}

namespace {

// The value a cell is made of, as the cell's key: a double by its bits (0 and -0 are two values).
bool stessoValoreTfr(const QVariant& a, const QVariant& b) {
  // Type and nullness come first because the reads below take the raw data as the type named by
  // the case; a mismatch would read the wrong object.
  if (a.typeId() != b.typeId() || a.isNull() != b.isNull()) return false;
  switch (a.typeId()) {
    case QMetaType::Double:
      return std::bit_cast<quint64>(*static_cast<const double*>(a.constData())) ==
             std::bit_cast<quint64>(*static_cast<const double*>(b.constData()));
    case QMetaType::QString:
      return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
    case QMetaType::QDate:
      return *static_cast<const QDate*>(a.constData()) == *static_cast<const QDate*>(b.constData());
    case QMetaType::Int:
      return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::LongLong:
      return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
    // A type not listed never counts as equal, so its cell is simply made again for each row.
    default: return false;
  }
}

}  // namespace

// Has to mirror the switch in Riga_Di: each key must be the very value that the cell's text is
// made from. If a formula or a column changes there and not here, a row could repeat the text of
// an earlier, different one.
QVariant Prospetto_Tfr::chiaveCella(int codice, const Riga_Prospetto& r, const Valori_Prospetto& riga) {
  const auto valore = [&riga](Campo_Tfr c) -> const QVariant& { return riga[std::size_t(c)]; };
  switch (codice) {
    case 17: return valore(kAnnok);
    case 0: return valore(kMesek);
    case 3: return valore(kIni);
    case 4: return valore(kEnd);
    case 5: return valore(kGg);
    case 20: return valore(kSgg);
    case 6: return valore(kOre);
    case 21: return valore(kSore);
    case 8: return valore(kLivId);
    case 9: return valore(kScId);
    // The simulated amounts are shares by days. With `ggp` 15, `ggM` 30 and `STI` 3600, this one
    // is 15 * 3600 / 30 = 1800, while code 12 takes a 360-day year: 3600 / 360 * 15 = 150.
    case 10: return r.Simula ? QVariant(r.ggp * r.STI / r.ggM) : valore(kSti);
    case 11: return r.Simula ? QVariant(r.ggp * r.Iis / r.ggM) : valore(kIis);
    case 12: return r.Simula ? QVariant(r.STI / 360 * r.ggp) : valore(kTSti);
    case 13: return r.Simula ? QVariant(r.Iis / 360 * r.ggp) : valore(kTIis);
    case 14: return r.Simula ? QVariant(r.ggp * r.Ria / r.ggM) : valore(kRdpcia);
    case 18: return valore(kSerUtl);
    case 19: return valore(kInter);
    case 23: return r.G_m;
    default: return {};
  }
}

// Makes the line cell by cell, reusing the text made last at the same place when the key has not
// changed. That also spares the database lookup of the qualification while consecutive rows share
// it. Every path adds one cell and one bar, even after an error, so the columns stay aligned.
QString Prospetto_Tfr::Riga_Di(const Riga_Prospetto& r, const Valori_Prospetto& riga) {
  QString linea = Br;
  linea.reserve(output::dispositivo(ambiente_).Larghezza_Stampa + 2);
  const std::vector<Cella_Tfr>& celle = celleTfr();
  // A cell's text is already padded to its width, so a change of widths makes all the kept ones
  // useless.
  if (celleFatte_.size() != celle.size() || larghezzeFatte_ != Lunghezze_Area_1) {
    celleFatte_.assign(celle.size(), Cella_Fatta{});
    larghezzeFatte_ = Lunghezze_Area_1;
  }
  for (std::size_t n = 0; n < celle.size(); ++n) {
    const Cella_Tfr& cella = celle[n];
    const int codice = cella.codice;
    // A cell is made of its value alone: the one made last for the same value is the same.
    Cella_Fatta& fatta = celleFatte_[n];
    QVariant chiave = chiaveCella(codice, r, riga);
    // The simulation flag is compared too, because the same number is turned into text by a
    // different function in each mode.
    if (fatta.valida && fatta.simula == r.Simula && stessoValoreTfr(chiave, fatta.valore)) {
      linea += fatta.testo;
      linea += Br;
      continue;
    }
    bool completa = true;
    QString valore;
    try {
      switch (codice) {
        case 17: valore = valoreRiga(riga, kAnnok); break;
        case 0: valore = valoreRiga(riga, kMesek); break;
        case 3: valore = valoreRiga(riga, kIni, true); break;
        case 4: valore = valoreRiga(riga, kEnd, true); break;
        case 5: valore = valoreRiga(riga, kGg); break;
        case 20: valore = valoreRiga(riga, kSgg); break;
        case 6: valore = valoreRiga(riga, kOre); break;
        case 21: valore = valoreRiga(riga, kSore); break;
        case 8: {
          const QString livello = valoreRiga(riga, kLivId);
          // A service without a qualification has no description to look up.
          if (livello.trimmed().isEmpty()) break;
          try {
            const output::Lettura_Codice letto = output::memo_letture(ambiente_).leggi(
                ambiente_.connessione(), QStringLiteral("tb_cnl_cod_liv"), {QStringLiteral("fs_liv_id")},
                {livello}, {QStringLiteral("fs_liv_desc")});
            valore = letto.testoNonNullo(0);
          } catch (const std::exception& e) {
            // The cell is printed empty but not kept, so the next row with this qualification
            // tries the lookup again.
            completa = false;
            shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Qualifica"), e);
          }
          break;
        }
        case 9: valore = valoreRiga(riga, kScId); break;
        case 10: valore = r.Simula ? importoSimulato(r.ggp * r.STI / r.ggM) : valoreRiga(riga, kSti); break;
        case 11: valore = r.Simula ? importoSimulato(r.ggp * r.Iis / r.ggM) : valoreRiga(riga, kIis); break;
        case 12: valore = r.Simula ? importoSimulato(r.STI / 360 * r.ggp) : valoreRiga(riga, kTSti); break;
        case 13: valore = r.Simula ? importoSimulato(r.Iis / 360 * r.ggp) : valoreRiga(riga, kTIis); break;
        case 14:
          valore = r.Simula ? importoSimulato(r.ggp * r.Ria / r.ggM) : valoreRiga(riga, kRdpcia);
          break;
        case 18: valore = siNoTfr(valoreRiga(riga, kSerUtl)); break;
        case 19: valore = siNoTfr(valoreRiga(riga, kInter)); break;
        case 23: valore = importoSimulato(r.G_m); break;
        default: break;
      }
    } catch (const platform::Errore& e) {
      // An error costs only its own cell: the value is blanked and the loop goes on to the next
      // column. The three error numbers tested below pass in silence; the others are shown to the
      // user.
      completa = false;
      valore.clear();
      if (e.numero() != platform::codici::NessunRecordCorrente &&
          e.numero() != platform::codici::UsoNonValidoNull &&
          e.numero() != platform::codici::ElementoNonTrovato)
        ambiente_.host().messageBox(
            QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                QStringLiteral(" della Sub RigaDiStampa_da_TFR. L'elaboraz.ne riprende dal "
                               "campo successivo:") +
                shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
            platform::mb::Critical);
    }
    const int larghezza = Lunghezze_Area_1[std::size_t(codice)];
    // Marks where the cell begins, before anything is added, so that what is kept below is the
    // formatted cell without its bar.
    const qsizetype inizio = linea.size();
    if (cella.tipo == output::Tipi_FormattaStringa::Testo_Sinistra ||
        cella.tipo == output::Tipi_FormattaStringa::Testo_Destra) {
      output::Aggiungi_Cella(ambiente_, linea, valore, cella.tipo, larghezza);
    } else {
      try {
        int decimali = 0;
        // If the formatting throws, nothing has been added to `linea` yet, so the catch can add
        // the cell from the same place without doubling it.
        linea += output::Formatta_Cella(valore, cella.tipo, larghezza, decimali);
      } catch (const platform::Errore&) {
        // The cell's own error, told as every cell tells it.
        completa = false;
        output::Aggiungi_Cella(ambiente_, linea, valore, cella.tipo, larghezza);
      }
    }
    // A cell with an invalid key, such as a column the row lacks, is not kept, and neither is one
    // that met an error.
    fatta.valida = completa && chiave.isValid();
    if (fatta.valida) {
      fatta.simula = r.Simula;
      fatta.valore = std::move(chiave);
      fatta.testo = linea.mid(inizio);
    }
    linea += Br;
  }
  return linea;
}

// Chooses where the values come from, in three ways: `Valori` for a row just written, the `Riga`
// map in a simulation, and a read by the full key for a row that was already stored.
void Prospetto_Tfr::RigaDiStampa_da_TFR(const Riga_Prospetto& r) {
  StampatoQualcosa = 1;
  // A new row was just stored with these values; in a simulation the row is as built; a row found
  // stored is read as it is now.
  if (r.Scritta && !r.Simula) {
    Stampa_Riga(Riga_Di(r, r.Valori));
    return;
  }
  Valori_Prospetto riga;
  if (r.Simula) {
    for (std::size_t i = 0; i < riga.size(); ++i) {
      // The map is searched by column name; a name it lacks leaves an invalid value, which prints
      // as an empty cell.
      const auto it = r.Riga.constFind(QString::fromLatin1(Colonne_Prospetto_Tfr[i]));
      if (it != r.Riga.constEnd()) riga[i] = *it;
    }
  } else {
    try {
      platform::db::Recordset rs = ambiente_.connessione().query(
          QStringLiteral("SELECT ") + kColonneProspettoTfr +
              QStringLiteral(
                  " FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND fs_triv_annok = ? AND "
                  "fs_triv_mesek = ? AND fs_triv_istl_k = ? AND fs_triv_id = ? AND fs_triv_row_i = ? AND "
                  "fs_triv_prog = ?"),
          {r.Dip, r.aa, r.mm, r.Scuola_Elab, r.id, r.Tpr, r.Pro});
      // No record leaves all the values invalid, and the line is still printed, with blanks in the
      // cells that depend on them.
      if (!rs.eof())
        for (std::size_t i = 0; i < riga.size() && int(i) < rs.fieldCount(); ++i)
          riga[i] = rs.valueAt(int(i));
    } catch (const std::exception&) {
      // The cells that cannot be read stay empty.
    }
  }
  Stampa_Riga(Riga_Di(r, riga));
}

void Prospetto_Tfr::StampaIntestazione() {
  ++npag;
  output::Numera_Foglio(Righe_Intestazione[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Righe_Intestazione, Primst, Br);
}

// Takes the line by copy because Completa_Riga works on it before it is written.
void Prospetto_Tfr::Stampa_Riga(QString riga) {
  output::Completa_Riga(ambiente_, riga, Br);
  --Cr;
  if (Cr < 0) {
    if (output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_File) {
      // In a file `Cr` goes on falling below zero and this branch is met again and again; `Primst`
      // lets the captions out only once per run.
      if (Primst == 0) {
        Primst = 1;
        output::Scrive_Riga_Dispositivo(ambiente_, Br, Righe_Intestazione[6]);
      }
    } else {
      StampaIntestazione();
      // The count was just renewed by the new page, so the line about to be written is taken off
      // it. If the page gives 50, the first line leaves 49, the fiftieth leaves 0, and the next
      // one goes to -1 and opens another page.
      --Cr;
    }
  }
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

}  // namespace payroll::tfr_details
