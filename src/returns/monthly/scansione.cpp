#include "returns/monthly/scansione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"

#include <array>

namespace returns::monthly {

namespace {

using platform::Errore;

void erroreScansione(platform::Ambiente& ambiente, const Errore& e) {
  if (e.numero() == platform::codici::PercorsoNonTrovato) {
    ambiente.host().messageBox(
        QStringLiteral("Il percorso indicato in <parametri> per i files da generare non Esiste. "
                       "Correggere e ripetere l'elaborazione ") +
            shell::ACapo + shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
        platform::mb::Critical);
    return;
  }
  ambiente.host().messageBox(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                 QStringLiteral("EsaminaRecord") + QStringLiteral(" :") + shell::ACapo +
                                 shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
                             platform::mb::Critical);
}

// The payroll row's fields, found once in the scan's recordset: the scan reads them on every row.
// A field the table does not have is read by its name, and tells its error there as before.
class Campi_Riga {
 public:
  explicit Campi_Riga(const platform::db::Recordset& Gen) {
    for (std::size_t i = 0; i < kNomi.size(); ++i) {
      indici_[i] = Gen.fieldIndex(QString::fromLatin1(kNomi[i]));
      if (indici_[i] < 0) completi_ = false;
    }
  }

  // Whether the recordset has every field: a row is then read without any error to tell.
  bool completi() const { return completi_; }

  // The fields the filter tests, from the row already read.
  static returns::Riga_Cedolino perFiltro(const Riga_Scansione& r) {
    returns::Riga_Cedolino riga;
    riga.fs_rst_anno = r.riga.Anno;
    riga.fs_rst_mese = r.riga.Mese;
    riga.fs_rst_istl_id = r.riga.Istituto;
    riga.fs_rst_dip_id = r.riga.Dipendente;
    riga.fs_rst_strl_id = r.riga.Struttura;
    riga.fs_rst_cat = r.riga.Categoria;
    return riga;
  }

  // "SELECT" and the fields, in their order.
  static QString Elenco() {
    QString sql = QStringLiteral("SELECT ");
    for (std::size_t i = 0; i < kNomi.size(); ++i) {
      if (i > 0) sql += QStringLiteral(", ");
      sql += QLatin1String(kNomi[i]);
    }
    return sql;
  }

  // The fields the window's selections test, read as Riga_Da_Gen reads them, in its order and
  // with its errors, without finding each field by its name on every row.
  returns::Riga_Cedolino perFiltro(const platform::db::Recordset& Gen) const {
    if (!Gen.isOpen() || Gen.eof() || Gen.bof()) throw Errore(platform::codici::NessunRecordCorrente);
    returns::Riga_Cedolino riga;
    riga.fs_rst_anno = testo(Gen, Anno);
    riga.fs_rst_mese = testo(Gen, Mese);
    riga.fs_rst_istl_id = testo(Gen, Ist);
    riga.fs_rst_dip_id = testo(Gen, Dip);
    riga.fs_rst_strl_id = testo(Gen, Strl);
    riga.fs_rst_cat = testo(Gen, Cat);
    return riga;
  }

  Riga_Scansione leggi(const platform::db::Recordset& Gen) const {
    // The name is made only for a field the table lacks, whose read by name tells the error.
    // Read where the recordset keeps it, without a copy.
    const int* const indici = indici_.data();
    const auto v = [&](Campo c) -> const QVariant& {
      return indici[c] >= 0 ? Gen.valueAt(indici[c]) : Gen.valueAt(-1, QString::fromLatin1(kNomi[c]));
    };
    const auto t = [&](Campo c) { return platform::text::valueToText(v(c)); };
    // Each field put in its place, in the order of the fields as before: every payroll row of the
    // month is read here.
    Riga_Scansione r;
    r.riga.Dipendente = t(Dip);
    r.riga.Anno = t(Anno);
    r.riga.Mese = t(Mese);
    r.riga.Istituto = t(Ist);
    r.riga.Struttura = t(Strl);
    r.riga.Qualifica = t(Qual);
    r.riga.Categoria = t(Cat);
    r.riga.Categoria_Contributiva = t(Cat_Con);
    r.inps.Giorni = v(G_Inps);
    r.inps.Settimane = v(S_Inps);
    r.inps.Ore = v(Ore_Inps);
    r.inps.Chiuso_Rap = v(Chiuso_Rap);
    r.Ordine_Scuola = t(Os);
    return r;
  }

 private:
  enum Campo { Dip, Anno, Mese, Ist, Strl, Qual, Cat, Cat_Con, G_Inps, S_Inps, Ore_Inps, Chiuso_Rap, Os };
  QString testo(const platform::db::Recordset& Gen, Campo c) const {
    return platform::text::valueToText(indici_[c] >= 0 ? Gen.valueAt(indici_[c])
                                                       : Gen.valueAt(-1, QString::fromLatin1(kNomi[c])));
  }
  static constexpr std::array<const char*, 13> kNomi{
      "fs_rst_dip_id",    "fs_rst_anno",       "fs_rst_mese",    "fs_rst_istl_id", "fs_rst_strl_id",
      "fs_rst_qual_id",   "fs_rst_cat",        "fs_rst_cat_con", "fi_rst_g_inps",  "fi_rst_s_inps",
      "fdc_rst_ore_inps", "fi_rst_chiuso_rap", "fs_rst_os"};
  std::array<int, 13> indici_{};
  bool completi_ = true;
};

// The piloted question: 6 Yes, 7 No, 2 Cancel.
int domanda(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Scelte_Scansione& opzioni,
            const Riga_Scansione& r) {
  QString struttura;
  Leggi_Id_Strutt_Retr(ambiente, r.riga.Struttura, struttura);
  const int lavoro = scelte.Tipo_Rilevazione;
  const bool eliminazione =
      opzioni.Elimina && (lavoro == Rilevazione_Emens || lavoro == Rilevazione_UniEmens ||
                          (lavoro == Rilevazione_Dma1 && scelte.Fase_UniEmens_Dma2 == 2));
  const QString testo =
      QStringLiteral("la liquidazione <") + struttura + QStringLiteral("> del Dipendente ") + r.Etichetta +
      QStringLiteral(" soddisfa le selezioni impostate. ") + QStringLiteral("\n\r") +
      (eliminazione ? QStringLiteral(" Vuoi creare la scrittura di eliminazione sulla denuncia ")
                    : QStringLiteral(" Vuoi trattarlo sulla denuncia ")) +
      opzioni.Denuncia_In_Corso;
  return ambiente.host().messageBox(testo, platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
}

}  // namespace

QString Ordine_Scansione(const Scelte_Elenco& scelte, const Scelte_Scansione& opzioni) {
  if (scelte.Riepilogo)
    return QStringLiteral("fs_rst_dip_id, fs_rst_mese, fs_rst_anno, fs_rst_istl_id, fs_rst_strl_id");
  if (scelte.Tipo_Rilevazione == Rilevazione_DM10 ||
      (scelte.Tipo_Rilevazione == Rilevazione_Dma1 && opzioni.Ord_x_Stru == 1))
    return QStringLiteral("fs_rst_strl_id, fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id");
  return QStringLiteral("fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id");
}

Esito_Scansione EsaminaRecord(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                              const Scelte_Scansione& opzioni, Stato_Elenco& elenco, int& TpSer,
                              const Rami_Scansione& rami) {
  Esito_Scansione esito;
  elenco.PrRiga = 0;
  elenco.Primst = 0;
  elenco.Cr = 0;
  QString& precedente = esito.Dip_Precedente;
  QString dipLog;
  const int lavoro = scelte.Tipo_Rilevazione;
  const bool emens = lavoro == Rilevazione_Emens || lavoro == Rilevazione_UniEmens;

  platform::db::Recordset Gen;
  try {
    // The rows of the year of the return (and of its month), read once in the job's order; the
    // window's selections decide every row as before.
    QString filtro = QStringLiteral(" FROM tb_sti_rst_mas WHERE fs_rst_anno = ?");
    QVariantList valori{scelte.Anno_Ril};
    if (!scelte.Riepilogo) {
      filtro += QStringLiteral(" AND fs_rst_mese = ?");
      valori << scelte.Mese_Ril;
    }
    filtro += QStringLiteral(" ORDER BY ") + Ordine_Scansione(scelte, opzioni);
    // On SQLite only the fields the scan reads: the payroll table has some thirty more. A table
    // without one of them refuses that read, and the whole row is read, which tells the missing
    // field on each row as before. Elsewhere the whole row, as a failed statement may leave the
    // host's transaction unusable for the read that would follow it.
    auto& connessione = ambiente.connessione();
    bool letta = false;
    if (connessione.backend() == platform::db::Backend::Sqlite) {
      try {
        Gen = connessione.query(Campi_Riga::Elenco() + filtro, valori);
        letta = true;
      } catch (const Errore&) {
      }
    }
    if (!letta) Gen = connessione.query(QStringLiteral("SELECT *") + filtro, valori);
  } catch (const Errore& e) {
    erroreScansione(ambiente, e);
    return esito;
  }

  const auto ferma = [&rami, &esito] {
    if (rami.Ferma && rami.Ferma()) esito.Fermata = true;
    return esito.Fermata;
  };
  const Campi_Riga campi(Gen);
  for (; !Gen.eof(); Gen.moveNext()) {
    if (ferma()) break;
    try {
      int salta = 0;
      // Every field there: the row is read once, and the filter takes its fields from it.
      const bool completi = campi.completi();
      Riga_Scansione r = completi ? campi.leggi(Gen) : Riga_Scansione{};
      if (completi) {
        FiltraSelezioni(
            ambiente, scelte, [&r] { return Campi_Riga::perFiltro(r); }, salta);
        if (salta != 0) continue;
      } else {
        FiltraSelezioni(
            ambiente, scelte, [&campi, &Gen] { return campi.perFiltro(Gen); }, salta);
        if (salta != 0) continue;
        r = campi.leggi(Gen);
      }
      if (emens && !precedente.isEmpty() && r.riga.Dipendente != precedente && rami.Fine_Dipendente) {
        rami.Fine_Dipendente(precedente);
        if (ferma()) break;
      }
      QString id = r.riga.Dipendente;
      Leggi_Id_Dipendente(ambiente, id, r.Etichetta, 0);
      if (rami.Pannello)
        rami.Pannello(QStringLiteral("Elaborazione in corso del Dipendente <") + r.riga.Dipendente +
                      QLatin1Char('-') + r.Etichetta + QLatin1Char('>'));
      if (scelte.Riepilogo && opzioni.Da_Log && lavoro == Rilevazione_Dma1) {
        if (r.riga.Dipendente != dipLog && rami.Riepilogo_Da_Log) rami.Riepilogo_Da_Log(r, dipLog);
        continue;
      }
      Leggi_Ritenute(ambiente, opzioni.Letture, r.riga, r.Pro, r.Cod_Liq);
      if (lavoro == Rilevazione_DM10 && r.Pro[15] == 0) continue;
      if (emens && r.Pro[15] + r.Pro[19] == 0) continue;
      if (lavoro == Rilevazione_Dma1 && rami.Importi_DMA) {
        const Esito_Riga_DMA importi = rami.Importi_DMA(r);
        if (importi == Esito_Riga_DMA::Ferma) {
          esito.Fermata = true;
          break;
        }
        if (importi == Esito_Riga_DMA::Salta) continue;
        if (importi == Esito_Riga_DMA::Scritta) {
          // Written whole as its quadro V1: no piloted question and no monthly record.
          precedente = r.riga.Dipendente;
          continue;
        }
      }
      if (opzioni.Pilota) {
        const int risposta = domanda(ambiente, scelte, opzioni, r);
        if (risposta == platform::mb::No) continue;
        if (risposta == platform::mb::Cancel) {
          esito.Annullata = true;
          break;
        }
      }
      ++elenco.PrRiga;
      TpSer = 0;
      if (lavoro != Rilevazione_Dma1) {
        if (rami.Riga_Elenco) rami.Riga_Elenco(r, precedente);
        precedente = r.riga.Dipendente;
      } else {
        precedente = r.riga.Dipendente;
        if (rami.Record_DMA && !rami.Record_DMA(r)) {
          esito.Fermata = true;
          break;
        }
      }
    } catch (const Errore& e) {
      if (e.numero() == platform::codici::NessunRecordCorrente) break;
      erroreScansione(ambiente, e);
    }
  }
  return esito;
}

}  // namespace returns::monthly
