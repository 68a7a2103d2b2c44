#include "returns/monthly/letture_cedolino.h"

#include "output/memo_letture.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/monthly/righe_del_mese.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>
#include <QVariant>

#include <cmath>
#include <cstring>

namespace returns::monthly {

namespace {

double importo(const platform::db::Recordset& rs, const char* colonna) {
  return rs.value(QString::fromLatin1(colonna)).toDouble();
}

int codice(const QString& testo);

double importo(const Ritenuta_Del_Mese& r, const char* colonna) {
  // Read where the month's read keeps it, without a copy; its place found over the plain names,
  // as every payroll row asks for three amounts or more.
  const char* const* const nomi = kColonne_Ritenuta.data();
  constexpr std::size_t quante = kColonne_Ritenuta.size();
  for (std::size_t i = 0; i < quante; ++i)
    if (std::strcmp(nomi[i], colonna) == 0) return platform::text::numberOfValue(r.valore(i)).value_or(0);
  throw platform::Errore(platform::codici::ElementoNonTrovato);
}

// The withholding's code as text: the month's read made it once for the row.
QString codiceRitenuta(const Ritenuta_Del_Mese& r) {
  return r.codice;
}

// The lowest liquidation code of each withholding of the month's payroll rows, by row key and
// withholding code.
struct Liquidazione_Del_Mese {
  QVariant Codice;
};

// Inside a run: the liquidation codes of the payroll month of `riga`, read once for the run.
const Gruppi_Del_Mese<Liquidazione_Del_Mese>* liquidazioniDellaCorsa(platform::Ambiente& ambiente,
                                                                     const Riga_Cedolino& riga) {
  using Gruppi = Gruppi_Del_Mese<Liquidazione_Del_Mese>;
  return Righe_Del_Mese<Liquidazione_Del_Mese>::Della_Corsa(
      ambiente,
      QStringLiteral(
          "SELECT fs_rpir_dip_id, fs_rpir_ist_liq, fs_rpir_strl_id, fs_rpir_rit_id, fs_rpir_liq_id "
          "FROM tb_sti_rsp_irit WHERE fs_rpir_anno = ? AND fs_rpir_mese = ? "
          "ORDER BY fs_rpir_dip_id, fs_rpir_ist_liq, fs_rpir_strl_id, fs_rpir_rit_id, fs_rpir_liq_id"),
      {riga.Anno, riga.Mese}, [](const platform::db::Recordset& rs, Gruppi& gruppi) {
        gruppi.aggiungiDi({rs.value(0), rs.value(1), rs.value(2), rs.value(3)},
                          Liquidazione_Del_Mese{rs.value(4)});
      });
}

// The pension-fund codes of the settings; a blank place matches no withholding. Worked out when a
// row first needs them: most rows' codes have their own place in `Pro`.
class Codici_Espero {
 public:
  explicit Codici_Espero(const Stato_Letture& stato) : stato_(stato) {}
  int operator[](std::size_t i) const {
    if (!fatti_) {
      for (std::size_t k = 0; k < codici_.size(); ++k)
        if (!stato_.Codici_Ritenute_Espero[k].trimmed().isEmpty())
          codici_[k] = codice(stato_.Codici_Ritenute_Espero[k]);
      fatti_ = true;
    }
    return codici_[i];
  }

 private:
  const Stato_Letture& stato_;
  mutable std::array<int, 3> codici_{-1, -1, -1};
  mutable bool fatti_ = false;
};

// The sums of one withholding row into `Pro`; `r` gives the row's columns by name (the row's own
// recordset, or its row of the run's index).
template <class Riga>
void sommaRitenuta(platform::Ambiente& ambiente, const Riga_Cedolino& riga, const Codici_Espero& espero,
                   const Riga& r, Importi_Riga& Pro, QString& Cod_Liq) {
  const QString id = codiceRitenuta(r);
  const int c = codice(id);
  const double imponibile = importo(r, "fdc_rtir_impo");
  const double dip = importo(r, "fdc_rtir_rit_dip");
  const double dat = importo(r, "fdc_rtir_rit_dat");
  const int posto = Indice_Ritenuta(c);
  if (c == 2 && Cod_Liq.isEmpty()) Leggi_Cod_Liq_Inps(ambiente, riga, id, Cod_Liq);
  if (posto == 0) {
    // The pension fund's withholdings; any other code is passed over.
    if (c == espero[0]) {
      Pro[32] += imponibile;
      Pro[33] += dip;
      Pro[44] = importo(r, "fdc_rtir_per_dip");
      Pro[34] += dat;
      Pro[46] = importo(r, "fdc_rtir_per_dat");
    } else if (c == espero[1]) {
      Pro[35] += dip;
      Pro[45] = importo(r, "fdc_rtir_per_dip");
    } else if (c == espero[2]) {
      Pro[37] += dip;
      Pro[38] += dat;
    }
    return;
  }
  if (dip + dat != 0) {
    Pro[std::size_t(posto)] += imponibile;
    Pro[std::size_t(posto) + 1] += dip + dat;
  }
}

// The row's own recordset with columns named as the index's rows name them.
struct Colonne_Recordset {
  const platform::db::Recordset& rs;
  QVariant value(const char* colonna) const { return rs.value(QString::fromLatin1(colonna)); }
};

double importo(const Colonne_Recordset& r, const char* colonna) {
  return r.value(colonna).toDouble();
}

QString codiceRitenuta(const Colonne_Recordset& r) {
  return platform::text::valueToText(r.value("fs_rtir_rit_id"));
}

// A code held as text, by its numeric value, rounded to an integer (a half to the even one).
int codice(const QString& testo) {
  return static_cast<int>(std::nearbyint(shell::Valore_Iniziale(testo)));
}

// How many four-character pieces a list is tried as: its length divided by 4, rounded to the
// nearest integer, a half to the even one (6 characters are two pieces, 5 one, 2 none).
int pezzi(const QString& elenco) {
  return static_cast<int>(std::nearbyint(static_cast<double>(elenco.size()) / 4.0));
}

bool inElenco(const QString& elenco, int codiceVoce) {
  const int n = pezzi(elenco);
  for (int i = 0; i < n; ++i)
    if (codice(elenco.mid(i * 4, 4)) == codiceVoce) return true;
  return false;
}

void errore(platform::Ambiente& ambiente, const char* nome, const std::exception& e) {
  shell::Mostra_Errore_Sub(ambiente, QString::fromLatin1(nome), e);
}

QVariantList chiave(const Riga_Cedolino& r) {
  return {r.Dipendente, r.Anno, r.Mese, r.Istituto, r.Struttura};
}

// Adds the other data of one side: `codici` the codes counted, each into its element of `Pro`.
void altriDati(platform::Ambiente& ambiente, const char* nome, const QString& sql, const Stato_Letture& stato,
               const Riga_Cedolino& riga, Importi_Riga& Pro,
               const std::initializer_list<std::pair<int, int>>& codici) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(sql, {riga.Dipendente});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        const int c = codice(rs.text(QStringLiteral("rit")));
        const QVariant scadenza = rs.value(QStringLiteral("scad"));
        if (scadenza.isNull()) continue;
        if (!shell::RovesciaData(shell::Data_Da_Valore(scadenza)).startsWith(stato.Anno_Ril + stato.Mese_Ril))
          continue;
        for (const auto& [cod, indice] : codici)
          if (c == cod) Pro[std::size_t(indice)] += importo(rs, "imp");
      } catch (const std::exception& e) {
        errore(ambiente, nome, e);
      }
    }
  } catch (const std::exception& e) {
    errore(ambiente, nome, e);
  }
}

// The answers of the theoretical-pay tables within a run, by qualification and date: a run never
// writes those tables. A read that met an error is not kept, so its message comes again.
struct Teoriche_Della_Corsa {
  QHash<QString, double> iis;
  QHash<QString, double> stipendio;
};

QString chiaveTeorica(const QString& Qualifica, const QString& data) {
  return Qualifica + QChar(0x1f) + data;
}

}  // namespace

void Leggi_Cod_Liq_Inps(platform::Ambiente& ambiente, const Riga_Cedolino& riga, const QString& id,
                        QString& Cod_Liq) {
  Cod_Liq.clear();
  using Gruppi = Gruppi_Del_Mese<Liquidazione_Del_Mese>;
  if (const Gruppi* mese = liquidazioniDellaCorsa(ambiente, riga)) {
    if (const auto* righe = mese->gruppoDi({riga.Dipendente, riga.Istituto, riga.Struttura, id})) {
      if (!righe->empty()) Cod_Liq = platform::text::valueToText(righe->front().Codice);
      return;
    }
  }
  try {
    QVariantList parametri = chiave(riga);
    parametri << id;
    const platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_rpir_liq_id FROM tb_sti_rsp_irit WHERE fs_rpir_dip_id = ? AND fs_rpir_anno = ? "
            "AND fs_rpir_mese = ? AND fs_rpir_ist_liq = ? AND fs_rpir_strl_id = ? AND fs_rpir_rit_id = ? "
            "ORDER BY fs_rpir_liq_id"),
        parametri);
    if (!rs.eof()) Cod_Liq = rs.text(QStringLiteral("fs_rpir_liq_id"));
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Cod_Liq_Inps", e);
  }
}

const QVariant& Ritenuta_Del_Mese::valore(std::size_t i) const {
  return righe->valueAtRow(riga, primo + int(i));
}

QVariant Ritenuta_Del_Mese::value(const char* colonna) const {
  for (std::size_t i = 0; i < kColonne_Ritenuta.size(); ++i)
    if (qstrcmp(kColonne_Ritenuta[i], colonna) == 0) return valore(i);
  throw platform::Errore(platform::codici::ElementoNonTrovato);
}

namespace {

// The payroll row whose withholdings were asked last in the run, and its answer: a row's listing
// lines ask for them again, one after the other.
struct Ultime_Ritenute_Della_Corsa {
  bool date = false;
  Riga_Cedolino riga;
  const std::vector<Ritenuta_Del_Mese>* righe = nullptr;
};

// The same text: the row kept is a copy of the one asking again, whose texts share its characters
// and need no comparing.
bool stessoTesto(const QString& a, const QString& b) {
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool stessaRiga(const Riga_Cedolino& a, const Riga_Cedolino& b) {
  return stessoTesto(a.Dipendente, b.Dipendente) && stessoTesto(a.Istituto, b.Istituto) &&
         stessoTesto(a.Struttura, b.Struttura) && stessoTesto(a.Anno, b.Anno) && stessoTesto(a.Mese, b.Mese);
}

const std::vector<Ritenuta_Del_Mese>* ritenuteDelMese(platform::Ambiente& ambiente,
                                                      const Riga_Cedolino& riga) {
  using Gruppi = Gruppi_Del_Mese<Ritenuta_Del_Mese>;
  // The month's rows in the order of each payroll row's own query: the code's number, then the code,
  // as the database orders them (its collation, NULL codes and mixed kinds included).
  static const QString sql = [] {
    QString colonne;
    for (const char* c : kColonne_Ritenuta) colonne += QStringLiteral(", ") + QLatin1String(c);
    return QStringLiteral("SELECT fs_rtir_dip_id, fs_rtir_ist_liq, fs_rtir_strl_id") + colonne +
           QStringLiteral(
               " FROM tb_sti_rst_irit WHERE fs_rtir_anno = ? AND fs_rtir_mese = ? ORDER BY "
               "fs_rtir_dip_id, fs_rtir_ist_liq, fs_rtir_strl_id, CAST(fs_rtir_rit_id AS INTEGER), "
               "fs_rtir_rit_id");
  }();
  const Gruppi* mese = Righe_Del_Mese<Ritenuta_Del_Mese>::Della_Corsa(
      ambiente, sql, {riga.Anno, riga.Mese}, [](const platform::db::Recordset& rs, Gruppi& gruppi) {
        // The row stays where the read keeps it: its values are not copied.
        Ritenuta_Del_Mese r{&rs, rs.position(), 3, platform::text::valueToText(rs.valueAt(3))};
        gruppi.aggiungiDi({rs.valueAt(0), rs.valueAt(1), rs.valueAt(2)}, std::move(r));
      });
  return mese ? mese->gruppoDi({riga.Dipendente, riga.Istituto, riga.Struttura}) : nullptr;
}

}  // namespace

const std::vector<Ritenuta_Del_Mese>* Ritenute_Della_Corsa(platform::Ambiente& ambiente,
                                                           const Riga_Cedolino& riga) {
  Ultime_Ritenute_Della_Corsa* ultime =
      output::memo_letture(ambiente).dellaCorsa<Ultime_Ritenute_Della_Corsa>();
  if (ultime != nullptr && ultime->date && stessaRiga(ultime->riga, riga)) return ultime->righe;
  const std::vector<Ritenuta_Del_Mese>* righe = ritenuteDelMese(ambiente, riga);
  if (ultime != nullptr) {
    // Kept in place: asked for every payroll row.
    ultime->date = true;
    ultime->riga = riga;
    ultime->righe = righe;
  }
  return righe;
}

int Indice_Ritenuta(int c) {
  switch (c) {
    case 1:
    case 10: return 7;
    case 6:
    case 20: return 11;
    case 2: return 14;
    case 3: return 16;
    case 5:
    case 22: return 9;
    case 16:
    case 17:
    case 19: return 18;
    default: return 0;
  }
}

void Leggi_Ritenute(platform::Ambiente& ambiente, const Stato_Letture& stato, const Riga_Cedolino& riga,
                    Importi_Riga& Pro, QString& Cod_Liq) {
  Cod_Liq.clear();
  const Codici_Espero espero(stato);
  if (const std::vector<Ritenuta_Del_Mese>* righe = Ritenute_Della_Corsa(ambiente, riga)) {
    for (const Ritenuta_Del_Mese& r : *righe) {
      try {
        sommaRitenuta(ambiente, riga, espero, r, Pro, Cod_Liq);
      } catch (const std::exception& e) {
        errore(ambiente, "Leggi_Ritenute", e);
      }
    }
  } else {
    try {
      platform::db::Recordset rs = ambiente.connessione().query(
          QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                         "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? "
                         "ORDER BY CAST(fs_rtir_rit_id AS INTEGER), fs_rtir_rit_id"),
          chiave(riga));
      for (; !rs.eof(); rs.moveNext()) {
        try {
          sommaRitenuta(ambiente, riga, espero, Colonne_Recordset{rs}, Pro, Cod_Liq);
        } catch (const std::exception& e) {
          errore(ambiente, "Leggi_Ritenute", e);
        }
      }
    } catch (const std::exception& e) {
      errore(ambiente, "Leggi_Ritenute", e);
    }
  }
  if (stato.Dma1) {
    Leggi_Ritenute_Espero_Altri_Dati_Car_Dip(ambiente, stato, riga, Pro);
    Leggi_Ritenute_Espero_Altri_Dati_Car_Sta(ambiente, stato, riga, Pro);
  }
}

void Leggi_Ritenute_Espero_Altri_Dati_Car_Dip(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                              const Riga_Cedolino& riga, Importi_Riga& Pro) {
  altriDati(ambiente, "Leggi_Ritenute_Espero_Altri_Dati_Car_Dip",
            QStringLiteral("SELECT fs_vard_rit_id AS rit, fd_vard_scad AS scad, fdc_vard_imp AS imp "
                           "FROM tb_sti_vara_rdip WHERE fs_vard_dip_id = ? ORDER BY fi_vard_id"),
            stato, riga, Pro, {{23, 41}, {24, 42}});
}

void Leggi_Ritenute_Espero_Altri_Dati_Car_Sta(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                              const Riga_Cedolino& riga, Importi_Riga& Pro) {
  altriDati(ambiente, "Leggi_Ritenute_Espero_Altri_Dati_Car_Sta",
            QStringLiteral("SELECT fs_vars_rit_id AS rit, fd_vars_scad AS scad, fdc_vars_imp AS imp "
                           "FROM tb_sti_vara_rdat WHERE fs_vars_dip_id = ? ORDER BY fi_vars_id"),
            stato, riga, Pro, {{23, 43}});
}

int Indice_Voce(int c) {
  switch (c) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 17:
    case 20:
    case 22: return 4;
    case 2:
    case 18:
    case 21: return 5;
    case 35:
    case 36:
    case 37: return 13;
    case 15: return 6;
    case 16:
    case 19:
    case 27:
    case 31:
    case 32:
    case 33:
    case 34:
    case 55: return 0;
    case 38: return 29;
    default: return 3;
  }
}

int Gruppo_Voce(const Stato_Letture& stato, int codiceVoce, int* codiceFinale) {
  int c = codiceVoce;
  if (!stato.Voci_Acces.isEmpty() && inElenco(stato.Voci_Acces, c)) c = 9999;
  if (!stato.Voci_Fisse.isEmpty() && c != 9999 && inElenco(stato.Voci_Fisse, c)) c = 1;
  if (codiceFinale != nullptr) *codiceFinale = c;
  return Indice_Voce(c);
}

void Leggi_Retribuzione_Da_Voci(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                const Riga_Cedolino& riga, Importi_Riga& Pro) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_rpvo_voce_id, fdc_rpvo_imp, fdc_rpvo_imp_rid FROM tb_sti_rsp_voci "
            "WHERE fs_rpvo_dip_id = ? AND fs_rpvo_anno = ? AND fs_rpvo_mese = ? AND fs_rpvo_strl_id = ? "
            "ORDER BY fi_rpvo_id"),
        {riga.Dipendente, riga.Anno, riga.Mese, riga.Struttura});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        int c = 0;
        const int gruppo = Gruppo_Voce(stato, codice(rs.text(QStringLiteral("fs_rpvo_voce_id"))), &c);
        if (gruppo == 0) continue;
        const double imp = importo(rs, "fdc_rpvo_imp");
        const double rid = importo(rs, "fdc_rpvo_imp_rid");
        Pro[std::size_t(gruppo)] += imp;
        if ((gruppo == 4 && c != 5) || gruppo == 5 || gruppo == 13) Pro[31] += imp + rid;
        if (gruppo != 29) Pro[std::size_t(gruppo)] += rid;
        if (gruppo == 4 || gruppo == 5) Pro[2] += imp + rid;
      } catch (const std::exception& e) {
        errore(ambiente, "Leggi_Retribuzione_Da_Voci", e);
      }
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Retribuzione_Da_Voci", e);
  }
}

void Leggi_IIS_Teorica(platform::Ambiente& ambiente, const Stato_Letture& stato, const QString& Qualifica,
                       double& Importo) {
  Importo = 0;
  Teoriche_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Teoriche_Della_Corsa>();
  const QString chiave = corsa ? chiaveTeorica(Qualifica, stato.Anno_Sel) : QString();
  if (corsa) {
    if (const auto it = corsa->iis.constFind(chiave); it != corsa->iis.constEnd()) {
      Importo = it.value();
      return;
    }
  }
  try {
    const double annoSel = shell::Valore_Iniziale(stato.Anno_Sel);
    long migliore = 0;
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_iis_anno, fdc_iis_att FROM tb_sti_iis WHERE fs_iis_liv_id = ? ORDER BY fi_iis_id"),
        {Qualifica});
    for (; !rs.eof(); rs.moveNext()) {
      const double anno = shell::Valore_Iniziale(rs.text(QStringLiteral("fs_iis_anno")));
      if (annoSel >= anno && std::lround(anno) > migliore) {
        migliore = std::lround(anno);
        Importo = importo(rs, "fdc_iis_att");
      }
    }
    if (corsa) corsa->iis.insert(chiave, Importo);
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_IIS_Teorica", e);
  }
}

void Leggi_Sti_Teorico(platform::Ambiente& ambiente, const Stato_Letture& stato, const QString& Mese,
                       const QString& Qualifica, double& Impo_St) {
  double mensile = 0;
  const QString riferimento =
      stato.Dt_Rif_Esterna.isEmpty() ? stato.Anno_Sel + Mese + QStringLiteral("01") : stato.Dt_Rif_Esterna;
  Teoriche_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Teoriche_Della_Corsa>();
  const QString chiave = corsa ? chiaveTeorica(Qualifica, riferimento) : QString();
  if (corsa) {
    if (const auto it = corsa->stipendio.constFind(chiave); it != corsa->stipendio.constEnd()) {
      Impo_St += it.value();
      return;
    }
  }
  try {
    QString ultima;
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fd_stip_dec, fdc_stip_imp FROM tb_sti_stip WHERE fs_stip_liv_id = ? AND "
                       "fi_stip_pos = 1"),
        {Qualifica});
    for (; !rs.eof(); rs.moveNext()) {
      const QString data =
          shell::RovesciaData(shell::Data_Da_Valore(rs.value(QStringLiteral("fd_stip_dec"))));
      if (data <= riferimento && data > ultima) {
        ultima = data;
        mensile = importo(rs, "fdc_stip_imp") / 12.0;
      }
    }
    if (corsa) corsa->stipendio.insert(chiave, mensile);
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Sti_Teorico", e);
  }
  Impo_St += mensile;
}

}  // namespace returns::monthly
