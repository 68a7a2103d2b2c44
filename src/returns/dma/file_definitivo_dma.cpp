/*
 * Turns the month's log lines into the numbered records of the DMA file, mirroring them in the
 * database and the control listing as it goes. Generazione::esegui makes the checks, reads the log
 * into memory and opens one transaction around mensile, which writes the head records, lets
 * dipendenti handle the lines, then writes the closing records. The amounts that dipendenti
 * gathers in Totali_DM10 feed the Z1 and Z3 records, so the employees must come first. A failed
 * step throws and esegui cleans up. A whole-year summary runs dipendenti alone, with totals per
 * employee and no file.
 */
#include "returns/dma/file_definitivo_dma.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/fogli_dma.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/progressivi.h"
#include "returns/dma/quadri_z.h"
#include "returns/dma/quadro_d0.h"
#include "returns/dma/record_abz.h"
#include "returns/dma/record_cd.h"
#include "returns/dma/scrittura_dipendente.h"
#include "returns/dma/scrittura_fornitura.h"
#include "returns/dma/scrittura_quadri_z.h"
#include "returns/dma/stampa_dma.h"
#include "returns/dma/vers_qz2.h"
#include "returns/letture_invii.h"
#include "returns/m770/archivi_log.h"
#include "returns/monthly/scrittore_emens.h"
#include "returns/parametri_anno.h"
#include "returns/record_telematico.h"
#include "returns/valori_dma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <exception>
#include <optional>

namespace returns::dma {

namespace {

namespace mb = platform::mb;

// A step of the generation failed; the person has been told.
struct Interrotta {};

// One line of the log as the generation takes it: the text before its last "*" (the whole line
// when there is none), the employee id (before the first "_", at most 5 characters), the record
// string from character 16.
struct Riga_Log {
  QString testo;
  QString id;
  QString dati;
};

// Cuts at the last star, so earlier stars stay in the data; id and data both come from the cut
// text. "12_..." gives the id "12", "1234567_..." gives "12345", and a text shorter than 16
// characters gives empty data.
Riga_Log rigaLog(const QString& riga) {
  Riga_Log r;
  const qsizetype stella = riga.lastIndexOf(QLatin1Char('*'));
  r.testo = stella >= 0 ? riga.left(stella) : riga;
  const qsizetype sotto = r.testo.indexOf(QLatin1Char('_'));
  r.id = (sotto >= 0 ? r.testo.left(sotto) : r.testo).left(5);
  r.dati = r.testo.mid(15);
  return r;
}

// An amount compared with zero as the file writes it, to the cent.
bool nonZero(double v) {
  return std::llround(v * 100) != 0;
}

// Two decimals, a comma, and blanks in front up to 10 characters: 1234.5 becomes "1234,50" after
// three blanks. A longer amount is not cut.
QString importoChiave(double v) {
  return QString::number(v, 'f', 2)
      .replace(QLatin1Char('.'), QLatin1Char(','))
      .rightJustified(10, QLatin1Char(' '));
}

class Generazione {
 public:
  Generazione(Contesto_DMA& c, QString& Z2) : c_(c), Z2_(Z2), host_(c.ambiente.host()) {}

  bool esegui() {
    auto& T = c_.totali.Totali_DM10;
    for (auto& colonna : T) colonna.fill(0);
    c_.stato.PrRiga = 0;
    Z2_.clear();
    int fine = 0;
    Verifica_Esistenza_file(c_.ambiente, titolo(), riepilogo(), File_Retribuzioni, Nome_Log(c_), fine);
    if (fine == 1) return false;
    if (!riepilogo() && !Controlla_Campo_RsvS(host_, titolo(), c_.corsa.parametri().Campo_RsvS)) return false;

    // Declared outside the try so that the part after the handlers can still discard a
    // half-written file; it is empty when the failure comes before the file is opened.
    std::optional<File_Record_Telematici> file;
    bool riuscita = false;
    try {
      righe_ = m770::Record_File_Log(nativo(Nome_Log(c_)));
      // A damaged log is refused before anything is written or printed from it.
      if (const int danneggiata = Record_Log_DMA_Danneggiato(righe_, QFileInfo(nativo(Nome_Log(c_))).size());
          danneggiata > 0) {
        host_.messageBox(Testo_Log_DMA_Danneggiato(Nome_Log(c_), danneggiata), mb::Information, titolo());
        throw Interrotta{};
      }
      if (!riepilogo() && z2Acceso()) preparaZ2();
      // Opened after preparaZ2 has returned, so the slips are not part of this transaction. An
      // exception thrown before the commit leaves the block without it.
      platform::db::TransactionScope scopo(c_.ambiente.connessione());
      if (riepilogo()) {
        dipendenti();
        scopo.commit();
        return false;
      }
      file.emplace(host_, titolo(), QStringLiteral("Rw_Record_Dma"), nativo(Nome_File_DMA(c_)), testi());
      file_ = &*file;
      mensile();
      // The commit comes before the file takes its final name: if it throws, the new file is
      // discarded and the month's earlier one has not been replaced.
      scopo.commit();
      // The rows are in: a file that cannot take its name is kept under the temporary one.
      file->conserva_se_non_sostituito();
      if (!file->metti_a_posto()) {
        if (file->conservato())
          host_.messageBox(
              QStringLiteral("Le scritture su Voved del mese sono state registrate, ma la denuncia DMA "
                             "non ha potuto prendere il nome <") +
                  QDir::toNativeSeparators(file->finale()) + QStringLiteral(">: è rimasta nel file <") +
                  QDir::toNativeSeparators(file->temporaneo()) + QStringLiteral(">."),
              mb::Information, titolo());
        return false;
      }
      riuscita = true;
    } catch (const Interrotta&) {
    } catch (const platform::Errore& e) {
      host_.beep();
      shell::Mostra_Errore_Sub(c_.ambiente, QStringLiteral("Genera_File_Definitivo_DMA"), e);
    } catch (const std::exception& e) {
      host_.beep();
      shell::Mostra_Errore_Sub(c_.ambiente, QStringLiteral("Genera_File_Definitivo_DMA"), e);
    }
    if (!riuscita) {
      if (file) file->scarta();
      Z2_.clear();
      host_.messageBox(Messaggio_DMA_Non_Generata, mb::Information, titolo());
      return false;
    }
    if (c_.UniEmens != nullptr) {
      QString vuoto;
      if (!c_.UniEmens->Scrivi_Files_DMA_su_UniEmens(monthly::Record_Chiusura, vuoto, {})) return false;
    }
    troncati();
    return true;
  }

 private:
  const QString& titolo() const { return c_.scelte.Titolo; }
  bool riepilogo() const { return c_.scelte.Riepilogo; }
  QString nativo(const QString& p) const { return c_.ambiente.percorsi().toNative(p); }
  static File_Record_Telematici::Testi testi() {
    File_Record_Telematici::Testi t;
    t.scrittura = Testi_Disco_Invii();
    t.sostituzione = Testi_Disco_Invii();
    return t;
  }
  // Turns a step's false into the exception that ends the generation. It is meant for steps that
  // have already told the person, because the handler for Interrotta is empty.
  static void ok(bool b) {
    if (!b) throw Interrotta{};
  }
  // The number is advanced before writing, so the first record is 1. Records A and B get 1 and 2,
  // which the later rewriting of record 2 relies on.
  void aggiungi(const QString& record) {
    ++record_;
    ok(file_->scrivi(record_, record));
  }

  bool z2Acceso() const {
    return shell::Leggi_Ini(Chiave_Genera_Quadro_Z2, QString(),
                            Sezione_Dm10(c_.corsa.parametri().Anno.toInt()),
                            shell::File_Ini_Condiviso(c_.ambiente))
               .trimmed() == QLatin1String("1");
  }

  // Quadro Z2 asked for: the month's withheld amounts per fund, read from the log without writing,
  // go to the slips dialog before anything is written, so that the slips stay whatever happens.
  void preparaZ2() {
    z2_ = true;
    // A table of its own: adding to the shared totals here would count each amount twice once
    // dipendenti runs.
    monthly::Tabella_Totali_DM10 T{};
    for (const QString& riga : righe_) {
      const Riga_Log r = rigaLog(riga);
      QString id;
      if (!noto(r, id)) continue;
      const Classe_Record_DMA k = classe(r.dati, QString());
      Somma_Su_Progressivi(host_, r.dati, k.Nc, T);
    }
    const Parametri_DMA& p = c_.corsa.parametri();
    const QString chiave = p.Istituto.left(4).leftJustified(4, QLatin1Char(' ')) + p.Anno.left(4) +
                           c_.corsa.Mese() + importoChiave(T[0][Riga_Contributo_Pensione]) +
                           importoChiave(T[0][Riga_Contributo_Tfr]) +
                           importoChiave(T[0][Riga_Contributo_Credito]);
    Apri_VersQZ2(c_.ambiente, chiave);
  }

  // The employee of a log line as VOVED knows him (`id` completed). False when VOVED does not know
  // him: the lookup tells it once, and the line is passed over from then on.
  bool noto(const Riga_Log& r, QString& id) {
    // Keyed by the id as the log has it, since the test comes before the lookup that completes it.
    // The Z2 pass and dipendenti share the set, so the second does not ask again for an employee
    // the first has missed.
    if (ignoti_.contains(r.id)) return false;
    id = r.id;
    QString cf;
    Leggi_Id_Dipendente(c_.ambiente, id, cf, 1);
    if (cf != QLatin1String("ERRORE")) return true;
    ignoti_.insert(r.id);
    return false;
  }

  // In a month's run both passes classify with an empty struttura, so the amounts sent to the Z2
  // dialog and those of the file fall in the same columns.
  Classe_Record_DMA classe(const QString& dati, const QString& struttura) const {
    return Trova_Puntatore(dati, struttura, riepilogo(), c_.corsa.parametri().Anno, c_.Arretrati_Anno_Prima,
                           c_.Arretrati_Due_Anni_Prima);
  }

  void totaliDipendente(const QString& id) {
    monthly::Azioni_Totali azioni;
    azioni.Prepara_Riga_Totali_da_DMA = [this](const QString& cod, QString& riga) {
      Prepara_Riga_Totali_da_DMA(c_, cod, riga);
    };
    QString riga;
    monthly::Stampa_Totali(c_.ambiente, c_.scelte, c_.stato, c_.totali, azioni, id, riga);
    // Without this the next employee would start from this one's amounts. A month's run does not
    // come here, so its totals go on growing over the whole log.
    for (auto& colonna : c_.totali.Totali_DM10) colonna.fill(0);
  }

  // The employees of the log, in its order.
  void dipendenti() {
    QString precedente;
    for (const QString& riga : righe_) {
      const Riga_Log r = rigaLog(riga);
      // An employee VOVED does not know takes no progressive.
      QString id;
      if (!noto(r, id)) continue;
      QString struttura;
      if (riepilogo()) {
        // A change of id closes the previous employee, before this line's amounts are added. It
        // compares neighbouring lines: an id that comes back later in the log gets a second totals
        // line.
        if (!precedente.isEmpty() && precedente != id) totaliDipendente(precedente);
        struttura = r.testo.mid(7, 4);
      }
      const Classe_Record_DMA k = classe(r.dati, struttura);
      Somma_Su_Progressivi(host_, r.dati, k.Nc, c_.totali.Totali_DM10);
      if (r.dati.contains(QStringLiteral("E1001001"))) c_.Moduli_E1 = true;
      // Counts log lines, not persons: an employee with two lines takes two progressives.
      ++dipendenti_;
      QString pos;
      Prepara_Record_Parte_Pos_DMA(c_.corsa, QStringLiteral("C"), id, dipendenti_, pos);
      QString d0;
      QList<Campo_Troncato> tagliati;
      Prepara_Record_C_Quadro_D0_DMA(c_.ambiente, id, d0, &tagliati);
      for (const Campo_Troncato& t : tagliati)
        if (!troncati_.contains({id, t.Codice})) troncati_.append({id, t.Codice});
      ok(Scrive_Record_C_D0_DMA_Voved(c_.corsa, id, dipendenti_));
      ok(Scrive_Record_C_E0_V1_DMA_Voved(c_.corsa, id, r.dati));
      ++c_.stato.PrRiga;
      if (c_.UniEmens != nullptr && !riepilogo())
        ok(c_.UniEmens->Scrivi_Files_DMA_su_UniEmens(monthly::Record_Denuncia, id, r.dati));
      const QString dati = d0 + r.dati;
      Stampa_Righe_DMA(c_.ambiente, c_.scelte, c_.stato, id, dati, k.Nc, k.A_Rif);
      if (!riepilogo()) {
        const QStringList record = Record_C_Dipendente(pos, dati);
        for (const QString& rc : record) aggiungi(rc);
        // The first record is covered by dipendenti_, the others are continuations: three records
        // add 2 here.
        continuazioni_ += static_cast<int>(record.size()) - 1;
      }
      precedente = id;
    }
    if (riepilogo() && !precedente.isEmpty()) totaliDipendente(precedente);
  }

  // Taken by value because Memorizza_Record_Tipo_D replaces the text with the whole record; the
  // caller's positional part stays usable for the next quadro.
  void memorizzaD(QString contenuto) {
    ok(Memorizza_Record_Tipo_D(host_, titolo(), *file_, contenuto, record_));
    ++recordD_;
  }

  // The order of the calls is the order of the records. Record B goes out before its counts are
  // known, to hold position 2, and is rewritten near the end; record Z comes last because it
  // carries the numbers of C and D records.
  void mensile() {
    QString a = Genera_Record_A_DMA(c_.corsa);
    aggiungi(a);
    ok(Scrive_Record_A_Testa_DMA_Voved(c_.corsa, QStringLiteral("A")));
    QString b = Genera_Record_B_DMA(c_.corsa);
    aggiungi(b);
    if (c_.UniEmens != nullptr) {
      QString vuoto;
      ok(c_.UniEmens->Scrivi_Files_DMA_su_UniEmens(monthly::Record_Apertura, vuoto, {}));
    }
    dipendenti();

    QString posD;
    Prepara_Record_Parte_Pos_DMA(c_.corsa, QStringLiteral("D"), QString(), 1, posD);
    ok(Scrive_Record_Testata_DMA_Voved(c_.corsa, QStringLiteral("D"), QString()));
    const Parametri_DMA& p = c_.corsa.parametri();
    Contesto_Quadri_Z z{p.Istituto, p.Cf_Amm_ne, c_.corsa.Mese(), p.Anno, p.Anno_V1};
    const auto& T = c_.totali.Totali_DM10;
    QString z1 = posD;
    static constexpr int casse[3] = {1, 7, 9};
    for (int col = 0; col <= 1; ++col) {
      const auto& t = T[static_cast<std::size_t>(col)];
      // The first three turns take each pair of rows less the part held six rows further down; the
      // last three take that part alone, flagged "S". With t[1] = 1000 and t[7] = 300, turn 0
      // gives 700 and turn 3 gives 300, both with casse[0].
      for (int coppia = 0; coppia < 6; ++coppia) {
        const int f = coppia % 3;
        const bool miur = coppia >= 3;
        const std::size_t ri = static_cast<std::size_t>(1 + 2 * f);
        const std::size_t rm = static_cast<std::size_t>(7 + 2 * f);
        const double impon = miur ? t[rm] : t[ri] - t[rm];
        const double riten = miur ? t[rm + 1] : t[ri + 1] - t[rm + 1];
        // Skipped before the number is advanced, so the modules stay numbered without gaps.
        if (!nonZero(impon + riten)) continue;
        ++moduliZ1_;
        const QString flag = miur ? QStringLiteral("S") : QString();
        Prepara_Record_D_Quadro_Z1(c_.ambiente, z, impon, riten, casse[f],
                                   QStringLiteral("%1").arg(moduliZ1_, 3, 10, QLatin1Char('0')), col, flag,
                                   z1);
        ok(Scrive_Record_Z1_DMA_Voved(c_.corsa, impon, riten, casse[f],
                                      QStringLiteral("%1").arg(moduliZ1_, 4, 10, QLatin1Char('0')), col,
                                      flag));
      }
    }
    // z started with a copy of the run's Anno_V1. If the run's is empty and the copy is now
    // filled, the year found while preparing Z1 is handed back; a year already set is not touched.
    if (!z.Anno_V1.isEmpty() && c_.corsa.parametri().Anno_V1.isEmpty())
      c_.corsa.parametri().Anno_V1 = z.Anno_V1;
    // Written even when no module was found; the text is then the positional part alone.
    memorizzaD(z1);

    if (z2_) quadroZ2(posD);

    QString z3 = posD;
    int nZ3 = 0;
    Prepara_Record_D_Quadro_Z3(c_.ambiente, z, T, QStringLiteral("001"), z3, nZ3);
    if (nZ3 != 0) {
      memorizzaD(z3);
      ok(Scrive_Record_Z3_DMA_Voved(c_.corsa, T));
    }

    // Puts the final counts into record B, which is then written straight to position 2 and not
    // through aggiungi, so that record_ still stands at the last record when Z is added.
    Scrivi_Conteggi_Record_B_DMA(c_.corsa, b, dipendenti_, moduliZ1_, distinteZ2_, nZ3 != 0);
    ok(file_->scrivi(2, b));
    ok(Scrive_Record_B_DMA_Voved(c_.corsa, QStringLiteral("B"), dipendenti_, moduliZ1_, distinteZ2_, nZ3));
    const int recordC = dipendenti_ + continuazioni_;
    aggiungi(Genera_Record_Z_DMA(c_.corsa, recordC, recordD_));
    ok(Scrive_Record_Z_Coda_DMA_Voved(c_.corsa, QStringLiteral("Z"), recordC, recordD_));
  }

  // The payment slips the dialog stored, "0001" on, in records of at most 1600 characters of slips.
  void quadroZ2(const QString& posD) {
    const Parametri_DMA& p = c_.corsa.parametri();
    QString gruppo;
    // There is no count of slips to go by: the loop stops at the first number not found, so slips
    // after a gap are not read.
    for (int n = 1;; ++n) {
      QString distinta;
      if (!Prepara_Record_D_Quadro_Z2(c_.ambiente, p.Istituto, p.Anno, c_.corsa.Mese(),
                                      QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), distinta))
        break;
      ++distinteZ2_;
      gruppo += distinta;
      if (gruppo.size() > 1600) {
        memorizzaD(posD + gruppo);
        Z2_ += gruppo;
        gruppo.clear();
      }
    }
    if (!gruppo.isEmpty()) {
      memorizzaD(posD + gruppo);
      Z2_ += gruppo;
    }
  }

  // The texts cut after their 31st character, named once when the file is in place.
  void troncati() {
    if (troncati_.isEmpty()) return;
    QString testo = QStringLiteral(
        "Attenzione, nella denuncia DMA i seguenti dati superano i 31 caratteri e sono stati troncati:");
    for (const auto& [id, codice] : troncati_) {
      QString chi = id;
      QString nome;
      Leggi_Id_Dipendente(c_.ambiente, chi, nome, 0);
      testo += shell::ACapo + id + QLatin1Char(' ') + nome + QLatin1Char(' ') + codice;
    }
    host_.messageBox(testo, mb::Information, titolo());
  }

  Contesto_DMA& c_;
  QString& Z2_;
  platform::Host& host_;
  QStringList righe_;
  // Points at the file held by esegui and does not own it. It stays null in a whole-year summary,
  // so writing through it is for a month's run only.
  File_Record_Telematici* file_ = nullptr;
  bool z2_ = false;
  int record_ = 0;
  int dipendenti_ = 0;
  int continuazioni_ = 0;
  int moduliZ1_ = 0;
  int distinteZ2_ = 0;
  int recordD_ = 0;
  QList<std::pair<QString, QString>> troncati_;
  // The log's ids of employees VOVED does not know.
  QSet<QString> ignoti_;
};

}  // namespace

bool Memorizza_Record_Tipo_D(platform::Host& host, const QString& Titolo, File_Record_Telematici& file,
                             QString& Rec_Dma, int& Rec_Pro) {
  // Built apart, so that a refused content leaves Rec_Dma and Rec_Pro as they were. Once it is
  // accepted both change, even if the write then fails.
  QString record;
  if (!Record_Tipo_D(host, Titolo, Rec_Dma, record)) return false;
  Rec_Dma = record;
  ++Rec_Pro;
  return file.scrivi(Rec_Pro, Rec_Dma);
}

bool Genera_File_Definitivo_DMA(Contesto_DMA& c, QString& Z2) {
  return Generazione(c, Z2).esegui();
}

}  // namespace returns::dma
