// The arrears of the 2005 national contract on the salary-item rows of the payroll print: the
// monthly increments of the pay qualification applied to the days and hours of the paid service
// periods behind the row, cut by the absences that cut the pay.

#include "output/memo_letture.h"
#include "payroll/letture_stipendi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "shell/messaggi.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace prints::payroll {

using ::payroll::Leggi_Id_Assenza;

namespace {

const QString kCalcola = QStringLiteral("Calcola_Conguaglio");
const QString kLeggi = QStringLiteral("Leggi_Periodi_Servizio");

// A field of the current pay summary, and its text, as reads by its name give them.
const QVariant& campoRiepilogo(QVSTSTST& f, const char* colonna) {
  return ::payroll::Campo_Riepilogo(f.ambiente(), f.Gen, colonna);
}
QString testoRiepilogo(QVSTSTST& f, const char* colonna) {
  return platform::text::valueToText(campoRiepilogo(f, colonna));
}

// A month "01" to "12" (or any whole number) as a number; `ok` false, and 0, when it is not one.
int numeroMese(const QString& testo, bool& ok) {
  return testo.trimmed().toInt(&ok);
}

double numeroDi(const QVariant& v) {
  if (v.isNull()) return 0.0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

// The number of slots of an entry: its length divided by 4, halves to the even number.
int quantiPosti(const QString& voce) {
  const int n = int(voce.size());
  const int q = n / 4;
  const int resto = n % 4;
  if (resto > 2 || (resto == 2 && q % 2 == 1)) return q + 1;
  return q;
}

const QString kPeriodiRiepilogo = QStringLiteral(
    "SELECT * FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ? AND fs_rtpe_anno = ? AND fs_rtpe_ist_liq = ? AND "
    "fs_rtpe_strl_id = ? ORDER BY fs_rtpe_per_id");
// Every period of a year, grouped by the pay summary it belongs to, in the order of the summary's
// own read: the fields the arrears read, after the period's number (first, as in the table).
const QString kPeriodiAnno = QStringLiteral(
    "SELECT fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_ist_liq, fs_rtpe_strl_id, fs_rtpe_per_id, fs_rtpe_mese, "
    "fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, fs_rtpe_ass_id FROM tb_sti_rst_per WHERE "
    "fs_rtpe_anno = ? ORDER BY fs_rtpe_dip_id, fs_rtpe_ist_liq, fs_rtpe_strl_id, fs_rtpe_per_id");

// The service periods of the current pay summary. The arrears ask for them on every salary-item
// row of the summary: inside a run they come from the year's periods, read once for the run.
platform::db::Recordset periodiDelRiepilogo(QVSTSTST& f, const QVariantList& chiave, bool completa) {
  platform::db::Connessione& connessione = f.ambiente().connessione();
  output::Memo_Letture& memo = output::memo_letture(f.ambiente());
  if (memo.attivo() && completa)
    if (const output::Righe_Per_Chiave* tutte = memo.righe(connessione, kPeriodiAnno, {chiave[1]}, 0, 4)) {
      const QString nome = output::Righe_Per_Chiave::Chiave(chiave);
      if (tutte->conosce(nome) || !tutte->divise()) return tutte->righe(nome);
    }
  return connessione.query(kPeriodiRiepilogo, chiave);
}

// A period row as the arrears take it: its month, and its figures or the error reading them gave
// (an error reading its month is told whatever the month).
struct Periodo_Letto {
  std::optional<platform::Errore> erroreMese;
  bool meseLetto = false;
  int mese = 0;
  Periodo_Servizio periodo;
  std::optional<platform::Errore> errore;
};

// The period rows of the pay summaries of one employee, school and structure, read as the arrears
// take them, for one run: every salary-item row of every summary of theirs asks for the same rows.
struct Periodi_Della_Corsa {
  QHash<QString, std::vector<Periodo_Letto>> righe;
  // The key asked last and its rows: the salary items of one summary ask one after the other.
  QVariantList ultima;
  const std::vector<Periodo_Letto>* ultime = nullptr;
};

// What the arrears read of the pay summary in hand, once for all its salary items: kept under the
// summary's number in the record loop, and only what was read without an error (an error is told
// on every row, as each row reads it).
struct Riepilogo_Conguaglio {
  long long numero = 0;
  // Its year and month after January 2005.
  std::optional<bool> dopo;
  // The place of its pay qualification.
  std::optional<int> qualifica;
  // Its month.
  std::optional<int> mese;
  // Its period rows, inside the run's memory of them.
  const std::vector<Periodo_Letto>* periodi = nullptr;
  // The marks of its employee, school and structure, in the pass's map.
  std::array<QString, 3>* segni = nullptr;
  // The item-code and hours columns of its salary-item rows (one recordset for all its items).
  std::optional<int> postoVoce;
  std::optional<int> postoOre;
  // The increment of its qualification, once read without an error.
  std::optional<double> incremento;
};

// What the arrears take of the window's parameters, which stay as they are for a run: the slot of
// a salary item, the place of a pay qualification and the increments of a place (before and after
// January 2005), worked out the first time a row asks; the percentage of pay an absence keeps,
// once it has been read and understood; and the summary in hand.
struct Parametri_Della_Corsa {
  QHash<QString, int> posti;
  // The slots of the item codes met last, by their (at most four) characters: the items of every
  // summary come back, found here before the look-up.
  ::payroll::Ultimi_Trovati<quint64, int> postiRecenti;
  QHash<QString, int> qualifiche;
  std::map<std::pair<int, bool>, double> incrementi;
  QHash<QString, double> percentuali;
  Riepilogo_Conguaglio riepilogo;
};

// The summary in hand as the run keeps it; nullptr outside a run.
Riepilogo_Conguaglio* riepilogoInCorso(QVSTSTST& f, Parametri_Della_Corsa* parametri) {
  if (parametri == nullptr) return nullptr;
  if (parametri->riepilogo.numero != f.Riepiloghi_Esaminati || f.Riepiloghi_Esaminati == 0)
    parametri->riepilogo = Riepilogo_Conguaglio{f.Riepiloghi_Esaminati};
  return &parametri->riepilogo;
}

std::vector<Periodo_Letto> leggiPeriodi(platform::db::Recordset Serv) {
  std::vector<Periodo_Letto> letti;
  // The columns found once for the rows; one the rows do not have is asked by name, for its error.
  static const std::array<QString, 6> nomi{QStringLiteral("fs_rtpe_mese"), QStringLiteral("fi_rtpe_gg"),
                                           QStringLiteral("fdc_rtpe_ore"), QStringLiteral("fdc_rtpe_su_ore"),
                                           QStringLiteral("fs_rtpe_cat"),  QStringLiteral("fs_rtpe_ass_id")};
  std::array<int, 6> posti{};
  for (std::size_t k = 0; k < nomi.size(); ++k) posti[k] = Serv.fieldIndex(nomi[k]);
  letti.reserve(std::size_t(Serv.recordCount()));
  const auto campo = [&Serv, &posti](std::size_t k) { return Serv.valueAt(posti[k], nomi[k]); };
  const auto testo = [&campo](std::size_t k) { return platform::text::valueToText(campo(k)); };
  for (; !Serv.eof(); Serv.moveNext()) {
    Periodo_Letto l;
    try {
      l.mese = numeroMese(testo(0), l.meseLetto);
    } catch (const platform::Errore& e) {
      l.erroreMese = e;
    }
    if (l.meseLetto) {
      try {
        Periodo_Servizio& p = l.periodo;
        p.giorni = numeroDi(campo(1));
        p.ore = numeroDi(campo(2));
        p.riferimento = numeroDi(campo(3));
        const QString cattedra = testo(4);
        p.cattedra = cattedra.isEmpty() ? QStringLiteral(" ") : cattedra.right(1);
        p.assenza = (QStringLiteral("0000") + testo(5).trimmed()).right(4);
      } catch (const platform::Errore& e) {
        l.errore = e;
      }
    }
    letti.push_back(std::move(l));
  }
  Serv.close();
  return letti;
}

// The summary's period rows: inside a run, read once for it and kept (and not copied for each of
// its salary items); outside a run read into `propri`.
const std::vector<Periodo_Letto>& periodiLetti(QVSTSTST& f, std::vector<Periodo_Letto>& propri,
                                               Riepilogo_Conguaglio* riepilogo) {
  if (riepilogo != nullptr && riepilogo->periodi != nullptr) return *riepilogo->periodi;
  const QVariantList chiave{campoRiepilogo(f, "fs_rst_dip_id"), campoRiepilogo(f, "fs_rst_anno"),
                            campoRiepilogo(f, "fs_rst_istl_id"), campoRiepilogo(f, "fs_rst_strl_id")};
  // A Null part of the key matches no period in the database: the run's grouping would match it to "".
  const bool completa =
      std::none_of(chiave.begin(), chiave.end(), [](const QVariant& v) { return v.isNull(); });
  auto* corsa = completa ? output::memo_letture(f.ambiente()).dellaCorsa<Periodi_Della_Corsa>() : nullptr;
  if (corsa == nullptr) {
    propri = leggiPeriodi(periodiDelRiepilogo(f, chiave, completa));
    return propri;
  }
  // Only this summary's own rows are inserted while it is in hand, so its pointer stays valid.
  if (riepilogo != nullptr) riepilogo->periodi = nullptr;
  if (corsa->ultime != nullptr && corsa->ultima == chiave) {
    if (riepilogo != nullptr) riepilogo->periodi = corsa->ultime;
    return *corsa->ultime;
  }
  const QString nome = output::Righe_Per_Chiave::Chiave(chiave);
  auto trovati = corsa->righe.constFind(nome);
  if (trovati == corsa->righe.constEnd())
    trovati = corsa->righe.emplace(nome, leggiPeriodi(periodiDelRiepilogo(f, chiave, completa)));
  // Valid until the next insertion (which may move the values), which sets it again.
  corsa->ultima = chiave;
  corsa->ultime = &*trovati;
  if (riepilogo != nullptr) riepilogo->periodi = corsa->ultime;
  return *trovati;
}

// The marks of the summary's employee, school and structure.
std::array<QString, 3>& segni(QVSTSTST& f, Riepilogo_Conguaglio* riepilogo) {
  if (riepilogo != nullptr && riepilogo->segni != nullptr) return *riepilogo->segni;
  const QString chiave = testoRiepilogo(f, "fs_rst_dip_id") + QLatin1Char('\x1f') +
                         testoRiepilogo(f, "fs_rst_istl_id") + QLatin1Char('\x1f') +
                         testoRiepilogo(f, "fs_rst_strl_id");
  auto [it, nuovo] = f.Mesi_Liquidati.try_emplace(chiave);
  if (nuovo) it->second.fill(QString(12, QLatin1Char('0')));
  // A node of the map stays where it is until the pass empties it, before its first summary.
  if (riepilogo != nullptr) riepilogo->segni = &it->second;
  return it->second;
}

// The periods chosen point into the run's memory of them or into `propri`, which the caller keeps
// while it uses them.
std::vector<const Periodo_Servizio*> leggiPeriodiServizio(QVSTSTST& f, int TpLet,
                                                          Riepilogo_Conguaglio* riepilogo,
                                                          std::vector<Periodo_Letto>& propri) {
  platform::Ambiente& ambiente = f.ambiente();
  std::vector<const Periodo_Servizio*> periodi;
  int meseRiepilogo = 0;
  try {
    if (riepilogo != nullptr && riepilogo->mese) {
      meseRiepilogo = *riepilogo->mese;
    } else {
      bool ok = false;
      meseRiepilogo = numeroMese(testoRiepilogo(f, "fs_rst_mese"), ok);
      if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
      if (riepilogo != nullptr) riepilogo->mese = meseRiepilogo;
    }
    std::array<QString, 3>* mesi = TpLet >= 1 && TpLet <= 3 ? &segni(f, riepilogo) : nullptr;
    const std::vector<Periodo_Letto>& letti = periodiLetti(f, propri, riepilogo);
    periodi.reserve(letti.size());
    for (const Periodo_Letto& l : letti) {
      if (l.erroreMese) {
        shell::Mostra_Errore_Sub(ambiente, kLeggi, *l.erroreMese);
        continue;
      }
      if (!l.meseLetto) continue;
      const int mese = l.mese;
      if (TpLet == 0) {
        if (mese != meseRiepilogo) continue;
      } else {
        if (mese > meseRiepilogo || mese < 1 || mese > 12) continue;
        if (mesi != nullptr && (*mesi)[std::size_t(TpLet - 1)].at(mese - 1) != QLatin1Char('0')) continue;
      }
      if (l.errore)
        shell::Mostra_Errore_Sub(ambiente, kLeggi, *l.errore);
      else
        periodi.push_back(&l.periodo);
    }
    if (mesi != nullptr)
      for (int m = 1; m <= std::min(meseRiepilogo, 12); ++m)
        (*mesi)[std::size_t(TpLet - 1)][m - 1] = QLatin1Char('1');
  } catch (const platform::Errore& e) {
    // A read that fails gives no periods.
    shell::Mostra_Errore_Sub(ambiente, kLeggi, e);
    periodi.clear();
  }
  return periodi;
}

}  // namespace

void Azzera_Totali_Dettagli(QVSTSTST& f) {
  f.Mesi_Liquidati.clear();
}

std::vector<Periodo_Servizio> Leggi_Periodi_Servizio(QVSTSTST& f, int TpLet) {
  std::vector<Periodo_Letto> propri;
  std::vector<Periodo_Servizio> periodi;
  for (const Periodo_Servizio* p : leggiPeriodiServizio(
           f, TpLet,
           riepilogoInCorso(f, output::memo_letture(f.ambiente()).dellaCorsa<Parametri_Della_Corsa>()),
           propri))
    periodi.push_back(*p);
  return periodi;
}

void Calcola_Conguaglio(QVSTSTST& f, float& Tot_Gg, double& Tot_Arr, double& Tot_Rid) {
  platform::Ambiente& ambiente = f.ambiente();
  const auto& P = f.Arrays.Parametri_Form;
  try {
    auto* parametri = output::memo_letture(ambiente).dellaCorsa<Parametri_Della_Corsa>();
    Riepilogo_Conguaglio* riepilogo = riepilogoInCorso(f, parametri);
    // The increments from 01-01-04 alone up to January 2005, both tables after it.
    bool dopo = false;
    if (riepilogo != nullptr && riepilogo->dopo) {
      dopo = *riepilogo->dopo;
    } else {
      try {
        bool okAnno = false;
        bool okMese = false;
        const int anno = testoRiepilogo(f, "fs_rst_anno").trimmed().toInt(&okAnno);
        const int mese = numeroMese(testoRiepilogo(f, "fs_rst_mese"), okMese);
        if (!okAnno || !okMese) throw platform::Errore(platform::codici::TipoNonCorrispondente);
        dopo = anno * 100 + mese > 200501;
        if (riepilogo != nullptr) riepilogo->dopo = dopo;
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(ambiente, kCalcola, e);
      }
    }
    // The item's column found once for the summary's items; by name, for its error, where it is not.
    static const QString colonnaVoce = QStringLiteral("fs_rpvo_voce_id");
    int postoVoceRiga = -1;
    if (riepilogo != nullptr) {
      if (!riepilogo->postoVoce) riepilogo->postoVoce = f.voci.fieldIndex(colonnaVoce);
      postoVoceRiga = *riepilogo->postoVoce;
    }
    // Text is read in place; any other value as the text it prints as.
    const QVariant* valoreVoce = postoVoceRiga >= 0 ? &f.voci.valueAt(postoVoceRiga) : nullptr;
    const bool inPosto = valoreVoce != nullptr && valoreVoce->typeId() == QMetaType::QString;
    const QString voce = inPosto                 ? *static_cast<const QString*>(valoreVoce->constData())
                         : valoreVoce != nullptr ? platform::text::valueToText(*valoreVoce)
                                                 : f.voci.text(colonnaVoce);
    const auto postoVoce = [&P, &voce] {
      for (int k = 0; k < quantiPosti(P[2]); ++k)
        if (QStringView(P[2]).mid(k * 4, 4) == voce) return k;
      return -1;
    };
    int posto = -1;
    if (parametri == nullptr) {
      posto = postoVoce();
    } else {
      const auto cerca = [&] {
        auto trovato = parametri->posti.constFind(voce);
        if (trovato == parametri->posti.constEnd()) trovato = parametri->posti.insert(voce, postoVoce());
        return *trovato;
      };
      const std::optional<quint64> codice = ::payroll::Codice_Breve(voce);
      if (codice) {
        const int* recente = parametri->postiRecenti.trova(*codice, *codice);
        posto = recente != nullptr ? *recente : parametri->postiRecenti.tieni(*codice, *codice, cerca());
      } else {
        posto = cerca();
      }
    }
    if (posto < 0) return;

    int q = -1;
    if (riepilogo != nullptr && riepilogo->qualifica) {
      q = *riepilogo->qualifica;
    } else {
      const QString qualifica = testoRiepilogo(f, "fs_rst_qual_id");
      const auto postoQualifica = [&P, &qualifica] {
        QString qualifiche = P[3] + QString(36, QLatin1Char(' '));
        qualifiche.truncate(36);
        for (int j = 0; j < quantiPosti(qualifiche); ++j)
          if (QStringView(qualifiche).mid(j * 4, 4).trimmed() == qualifica) return j;
        return -1;
      };
      if (parametri == nullptr) {
        q = postoQualifica();
      } else {
        auto trovata = parametri->qualifiche.constFind(qualifica);
        if (trovata == parametri->qualifiche.constEnd())
          trovata = parametri->qualifiche.insert(qualifica, postoQualifica());
        q = *trovata;
      }
      if (riepilogo != nullptr) riepilogo->qualifica = q;
    }
    if (q < 0) return;

    double I = 0.0;
    const auto incremento = parametri == nullptr || (riepilogo != nullptr && riepilogo->incremento)
                                ? std::map<std::pair<int, bool>, double>::iterator{}
                                : parametri->incrementi.find({q, dopo});
    if (riepilogo != nullptr && riepilogo->incremento) {
      I = *riepilogo->incremento;
    } else if (parametri != nullptr && incremento != parametri->incrementi.end()) {
      I = incremento->second;
      if (riepilogo != nullptr) riepilogo->incremento = I;
    } else {
      try {
        I = ::payroll::Numero_Con_Virgola(P[4].mid(q * 6, 6));
        if (dopo) I += ::payroll::Numero_Con_Virgola(P[5].mid(q * 6, 6));
        // A figure that cannot be read is told on every row that asks for it.
        if (parametri != nullptr) parametri->incrementi.emplace(std::pair{q, dopo}, I);
        if (riepilogo != nullptr) riepilogo->incremento = I;
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(ambiente, kCalcola, e);
      }
    }

    if (posto > 6) return;
    if (posto == 5) {
      // Substitute hours: the row's own hours.
      static const QString colonnaOre = QStringLiteral("fdc_rpvo_gg_ore");
      int postoOre = -1;
      if (riepilogo != nullptr) {
        if (!riepilogo->postoOre) riepilogo->postoOre = f.voci.fieldIndex(colonnaOre);
        postoOre = *riepilogo->postoOre;
      }
      const double ore = numeroDi(f.voci.valueAt(postoOre, colonnaOre));
      if (ore == 0.0) return;
      Tot_Gg = 0.0f;
      Tot_Arr = 0.0;
      Tot_Rid = 0.0;
      Tot_Arr += I / 65.0 * ore;
      return;
    }

    static constexpr int kLettura[] = {0, 1, 2, 0, 3, -1, 0};
    std::vector<Periodo_Letto> propri;
    const std::vector<const Periodo_Servizio*> periodi =
        leggiPeriodiServizio(f, kLettura[posto], riepilogo, propri);
    if (periodi.empty()) return;
    Tot_Gg = 0.0f;
    Tot_Arr = 0.0;
    Tot_Rid = 0.0;
    const QString maternita = QStringLiteral("9999");
    for (const Periodo_Servizio* periodo : periodi) {
      const Periodo_Servizio& p = *periodo;
      if (posto == 6 ? p.assenza != maternita : p.assenza == maternita) continue;
      double perc = 100.0;
      if (posto != 2 && p.assenza != QLatin1String("0000")) {
        const auto nota = parametri != nullptr ? parametri->percentuali.constFind(p.assenza)
                                               : QHash<QString, double>::const_iterator{};
        if (parametri != nullptr && nota != parametri->percentuali.constEnd()) {
          perc = *nota;
        } else {
          QString testo;
          Leggi_Id_Assenza(ambiente, p.assenza, 1, testo);
          // An absence not in the catalogue cuts nothing (its message has been shown).
          if (!testo.isEmpty()) {
            try {
              perc = ::payroll::Numero_Con_Virgola(testo);
              if (parametri != nullptr) parametri->percentuali.insert(p.assenza, perc);
            } catch (const platform::Errore& e) {
              shell::Mostra_Errore_Sub(ambiente, kCalcola, e);
            }
          }
        }
      }
      const double d = p.giorni, h = p.ore, r = p.riferimento;
      const bool ridotta = p.cattedra == QLatin1String("N");
      double A = 0.0;
      float giorni = float(d);
      switch (posto) {
        case 0:
        case 6:
          A = d * I / 30.0;
          if (ridotta && h < r && r != 0.0) A = h * A / r;
          break;
        case 1:
          A = d * I / 360.0;
          if (ridotta && h < r && r != 0.0) A = h * A / r;
          break;
        case 2: {
          const float ferie = float(d * 2.5 / 30.0);
          A = I / 30.0 * double(ferie);
          if (ridotta && h != r && r != 0.0) A = h * A / r;
          giorni = ferie;
          break;
        }
        case 3:
          if (h > r && r != 0.0) A = I / r * (d / 30.0) * (h - r);
          break;
        case 4:
          A = d * I / 360.0;
          if (h > r && r != 0.0) A = I / r * (d / 360.0) * (h - r);
          break;
        default: break;
      }
      double C = 0.0;
      if (perc != 100.0) {
        C = (100.0 - perc) * A / 100.0;
        A -= C;
      }
      Tot_Arr += A;
      Tot_Rid += C;
      Tot_Gg += giorni;
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, kCalcola, e);
  }
}

}  // namespace prints::payroll
