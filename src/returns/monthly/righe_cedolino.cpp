#include "returns/monthly/righe_cedolino.h"

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "returns/monthly/record_dm10.h"
#include "returns/monthly/righe_del_mese.h"
#include "shell/messaggi.h"

#include <cmath>
#include <optional>

namespace returns::monthly {

namespace {

namespace tipo = output::Tipi_FormattaStringa;
using platform::Errore;

void erroreCampoCedolino(platform::Ambiente& ambiente, int codice, const char* sub, long numero,
                         const QString& descr) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + QString::fromLatin1(sub) +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descr,
                             platform::mb::Critical);
}

void erroreSubCedolino(platform::Ambiente& ambiente, const char* sub, long numero, const QString& descr) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                 QString::fromLatin1(sub) + QStringLiteral(" :") + shell::ACapo +
                                 shell::Str(numero) + QStringLiteral("-") + descr,
                             platform::mb::Critical);
}

// The number of a total's text; an empty text cannot be added (type mismatch).
double perTotale(const QString& testo) {
  // Trimmed once, for the test and the number alike.
  const QString netto = testo.trimmed();
  if (netto.isEmpty()) throw Errore(platform::codici::TipoNonCorrispondente);
  return platform::text::parseNumber(netto).value_or(0);
}

// numeroDiretto of a value that is a double.
std::optional<double> doppioDiretto(double d) {
  // Zero is written "0" whatever its sign, and read back as 0.
  if (d == 0) return 0.0;
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) return d;
  return std::nullopt;
}

// The number the text of `valore` (Testo_Valore) gives back when read, without writing and reading
// the text where the two plainly agree: an integer, or a whole amount of up to 15 digits, whose text
// is its digits. Nothing for any other value: its text is read.
std::optional<double> numeroDiretto(const QVariant& valore) {
  if (!valore.isValid() || valore.isNull()) return std::nullopt;
  constexpr qlonglong kEsatti = qlonglong(1) << 53;
  switch (valore.typeId()) {
    case QMetaType::Int: return double(*static_cast<const int*>(valore.constData()));
    case QMetaType::LongLong: {
      const qlonglong n = *static_cast<const qlonglong*>(valore.constData());
      if (n > -kEsatti && n < kEsatti) return double(n);
      return std::nullopt;
    }
    case QMetaType::Double: return doppioDiretto(*static_cast<const double*>(valore.constData()));
    default: return std::nullopt;
  }
}

// perTotale of the text of `valore`, `testo`.
double perTotale(const QString& testo, const QVariant& valore) {
  if (const std::optional<double> n = numeroDiretto(valore)) return *n;
  return perTotale(testo);
}

// A database amount as the withholding columns add it: nothing for a Null. Each is read once for
// its line, which adds and writes it several times.
using Importo = std::optional<double>;
Importo importo(const QVariant& v) {
  return platform::text::numberOfValue(v);
}

// The sum of two database amounts; Null when either is Null.
Importo somma(Importo a, Importo b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

// The text of a sum, as Testo_Valore writes the value it is.
QString testoImporto(Importo n) {
  return n ? Testo_Valore(QVariant(*n)) : QString();
}

// perTotale of the text of the sum `n`, `testo`.
double perTotale(const QString& testo, Importo n) {
  if (n)
    if (const std::optional<double> d = doppioDiretto(*n)) return *d;
  return perTotale(testo);
}

double numeroCedolino(Importo n) {
  if (!n) throw Errore(platform::codici::UsoNonValidoNull);
  return *n;
}

double& cella(Tabella_Totali_DM10& t, int riga, int colonna) {
  if (riga < 0 || riga > 5) throw Errore(platform::codici::IndiceFuoriIntervallo);
  return t[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

bool emens(const Scelte_Elenco& scelte) {
  return scelte.Tipo_Rilevazione == Rilevazione_Emens || scelte.Tipo_Rilevazione == Rilevazione_UniEmens;
}

}  // namespace

QString Testo_Valore(const QVariant& valore) {
  return platform::text::valueToText(valore);
}

double Valore_Numerico(const QString& testo) {
  return platform::text::parseNumber(testo.trimmed()).value_or(0);
}

void RigaDiStampa_da_Generale(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                              const Riga_Cedolino& riga, const Colonne_Inps& inps, Stato_Righe& stato,
                              QString& Riga) {
  // The fields of area 1 in the order of its columns (the listing header's "0001033807080912").
  // The name and the sex come next to each other from one lookup of the employee, with the
  // messages their own lookups would give, in their order.
  QString nome;
  QString sesso;
  for (const int codice : {0, 1, 3, 38, 7, 8, 9, 12}) {
    int kind = tipo::Testo_Sinistra;
    int totale = 0;
    QString valore;
    // The value a total adds, when its text need not be read (see numeroDiretto).
    std::optional<double> diretto;
    try {
      switch (codice) {
        case 0:
          kind = tipo::Testo_Destra;
          valore = QString::number(stato.PrRiga);
          break;
        case 1: {
          QString id = riga.Dipendente;
          Leggi_Id_Dipendente(ambiente, id, {{&nome, 0}, {&sesso, 3}});
          valore = nome;
          break;
        }
        case 3:
          valore = sesso;
          totale = valore == QLatin1String("M") ? Colonna_DM10::Maschi : Colonna_DM10::Femmine;
          break;
        case 38: Leggi_Id_Strutt_Retr(ambiente, riga.Struttura, valore); break;
        case 7:
          kind = tipo::Testo_Destra;
          valore = Testo_Valore(inps.Giorni);
          diretto = numeroDiretto(inps.Giorni);
          totale = Colonna_DM10::Giorni_Inps;
          break;
        case 8:
          kind = tipo::Testo_Destra;
          valore = Testo_Valore(inps.Settimane);
          diretto = numeroDiretto(inps.Settimane);
          totale = Colonna_DM10::Settimane_Inps;
          break;
        case 9:
          kind = tipo::Testo_Destra;
          valore = Testo_Valore(inps.Ore);
          diretto = numeroDiretto(inps.Ore);
          totale = Colonna_DM10::Ore_Inps;
          break;
        case 12: Leggi_Si_No(Testo_Valore(inps.Chiuso_Rap), valore); break;
        default: break;
      }
    } catch (const Errore& e) {
      erroreCampoCedolino(ambiente, codice, "RigaDiStampa_da_Generale", e.numero(), e.descrizione());
      valore.clear();
      totale = 0;
    }
    output::Aggiungi_Cella(ambiente, Riga, valore, kind,
                           scelte.Lunghezze_Area_1[static_cast<std::size_t>(codice)]);
    Riga += scelte.Br;
    if (codice == 3) {
      valore = QStringLiteral("1");
      diretto = 1.0;
    }
    // A Null value is a blank column that adds nothing.
    if (totale == 0 || valore.isEmpty()) continue;
    try {
      const double n = diretto ? *diretto : Valore_Numerico(valore);
      cella(*stato.Totali, stato.TpSer, totale) += n;
      if (emens(scelte) && stato.TpSer != 2 && stato.TpSer != 3 && stato.Emens) {
        auto& orario = stato.Emens->Orario_Emens;
        if (totale == Colonna_DM10::Giorni_Inps)
          orario[static_cast<std::size_t>(stato.TpSer)] =
              std::nearbyint(n + orario[static_cast<std::size_t>(stato.TpSer)]);
        if (totale == Colonna_DM10::Ore_Inps) orario[2] = std::nearbyint(n + orario[2]);
      }
    } catch (const Errore& e) {
      erroreCampoCedolino(ambiente, codice, "RigaDiStampa_da_Generale", e.numero(), e.descrizione());
    }
  }
}

namespace {

// The withholding `Id` of `riga` as the run's read of the month answers it: its row there, or none
// (null) when the month has no row of that code. Nothing when the row's own query must say: outside
// a run, or a code spelled otherwise or two rows answering to it, as the database compares codes.
std::optional<const Ritenuta_Del_Mese*> ritenutaNelMese(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                                        const QString& Id) {
  const std::vector<Ritenuta_Del_Mese>* righe = Ritenute_Della_Corsa(ambiente, riga);
  if (righe == nullptr) return std::nullopt;
  const std::optional<int> trovata = output::Riga_Del_Codice(
      int(righe->size()), [righe](int i) { return &(*righe)[std::size_t(i)].codice; }, Id);
  if (!trovata) return std::nullopt;
  return *trovata < 0 ? nullptr : &(*righe)[std::size_t(*trovata)];
}

// The withholding `Id` of `riga` from its own query.
std::optional<Riga_Ritenuta> ritenutaPropria(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                             const QString& Id) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
            "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? AND fs_rtir_rit_id = ?"),
        {riga.Dipendente, riga.Anno, riga.Mese, riga.Istituto, riga.Struttura, Id});
    if (rs.eof()) return std::nullopt;
    Riga_Ritenuta r;
    r.Imponibile = rs.value(QStringLiteral("fdc_rtir_impo"));
    r.Per_Dip = rs.value(QStringLiteral("fdc_rtir_per_dip"));
    r.Per_Dat = rs.value(QStringLiteral("fdc_rtir_per_dat"));
    r.Rit_Dip = rs.value(QStringLiteral("fdc_rtir_rit_dip"));
    r.Rit_Dat = rs.value(QStringLiteral("fdc_rtir_rit_dat"));
    r.Con_Dip = rs.value(QStringLiteral("fdc_rtir_con_dip"));
    r.Con_Dat = rs.value(QStringLiteral("fdc_rtir_con_dat"));
    r.Anno_Rif = rs.value(QStringLiteral("fs_rtir_anno_rif"));
    r.Mese = rs.text(QStringLiteral("fs_rtir_mese"));
    return r;
  } catch (const Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      erroreSubCedolino(ambiente, "Leggi_Riga_Ritenuta", e.numero(), e.descrizione());
    return std::nullopt;
  }
}

}  // namespace

std::optional<Riga_Ritenuta> Leggi_Riga_Ritenuta(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                                 const QString& Id) {
  if (const std::optional<const Ritenuta_Del_Mese*> nelMese = ritenutaNelMese(ambiente, riga, Id)) {
    const Ritenuta_Del_Mese* trovata = *nelMese;
    if (trovata == nullptr) return std::nullopt;
    // The columns in the order of kColonne_Ritenuta.
    const auto v = [trovata](std::size_t i) -> const QVariant& { return trovata->valore(i); };
    Riga_Ritenuta r;
    r.Imponibile = v(1);
    r.Per_Dip = v(2);
    r.Per_Dat = v(3);
    r.Rit_Dip = v(4);
    r.Rit_Dat = v(5);
    r.Con_Dip = v(6);
    r.Con_Dat = v(7);
    r.Anno_Rif = v(8);
    r.Mese = platform::text::valueToText(v(9));
    return r;
  }
  return ritenutaPropria(ambiente, riga, Id);
}

void RigaDiStampa_da_Ritenute(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                              const Riga_Cedolino& riga, Stato_Righe& stato, QString& Riga,
                              const QString& Ri_id) {
  // The row's fields where the month's read keeps them, without a copy; else from its own query.
  const std::optional<const Ritenuta_Del_Mese*> nelMese = ritenutaNelMese(ambiente, riga, Ri_id);
  const Ritenuta_Del_Mese* const delMese = nelMese ? *nelMese : nullptr;
  const std::optional<Riga_Ritenuta> propria =
      nelMese ? std::nullopt : ritenutaPropria(ambiente, riga, Ri_id);
  if (delMese == nullptr && !propria) {
    Riga.clear();
    return;
  }
  // The columns in the order of kColonne_Ritenuta.
  const auto campo = [delMese, &propria](std::size_t i, QVariant Riga_Ritenuta::*membro) -> const QVariant& {
    return delMese != nullptr ? delMese->valore(i) : (*propria).*membro;
  };
  const QVariant& imponibile = campo(1, &Riga_Ritenuta::Imponibile);
  const QVariant& annoRif = campo(8, &Riga_Ritenuta::Anno_Rif);
  const Importo perDip = importo(campo(2, &Riga_Ritenuta::Per_Dip));
  const Importo perDat = importo(campo(3, &Riga_Ritenuta::Per_Dat));
  const Importo ritDip = importo(campo(4, &Riga_Ritenuta::Rit_Dip));
  const Importo ritDat = importo(campo(5, &Riga_Ritenuta::Rit_Dat));
  const Importo conDip = importo(campo(6, &Riga_Ritenuta::Con_Dip));
  const Importo conDat = importo(campo(7, &Riga_Ritenuta::Con_Dat));
  const Importo quattro = somma(somma(conDat, ritDat), somma(conDip, ritDip));
  if (quattro && *quattro == 0) {
    Riga.clear();
    return;
  }
  // The fields of area 2 in the order of its columns ("0003040607").
  for (const int codice : {0, 3, 4, 6, 7}) {
    int kind = tipo::Testo_Sinistra;
    int totale = 0;
    QString valore;
    // The value of a total, whose text it is: the taxable as read, or a sum.
    const QVariant* letto = nullptr;
    Importo sommato;
    try {
      switch (codice) {
        case 0:
          kind = tipo::Numero;
          letto = &imponibile;
          valore = Testo_Valore(*letto);
          totale = Colonna_DM10::Retribuzione;
          break;
        case 3:
          valore = testoImporto(somma(perDat, perDip));
          if (stato.TpSer == 3 && stato.Record_Collaboratore)
            *stato.Record_Collaboratore +=
                Testo_Valore(Valore_Numerico(valore) * 100).remove(QLatin1Char(' '));
          break;
        case 4:
          kind = tipo::Numero;
          sommato = somma(ritDat, ritDip);
          valore = testoImporto(sommato);
          totale = Colonna_DM10::Contributi;
          break;
        case 6:
          kind = tipo::Numero;
          sommato = somma(conDat, conDip);
          valore = testoImporto(sommato);
          totale = Colonna_DM10::Conguagli;
          break;
        case 7: valore = Testo_Valore(annoRif); break;
        default: break;
      }
      if (totale != 0)
        cella(*stato.Totali, stato.TpSer, totale) +=
            letto != nullptr ? perTotale(valore, *letto) : perTotale(valore, sommato);
    } catch (const Errore& e) {
      erroreCampoCedolino(ambiente, codice, "RigaDiStampa_da_Ritenute", e.numero(), e.descrizione());
    }
    if (emens(scelte) && stato.Emens && totale != 0) {
      Vettori_Emens& v = *stato.Emens;
      const auto k = static_cast<std::size_t>(stato.TpSer);
      try {
        if (k > 3) throw Errore(platform::codici::IndiceFuoriIntervallo);
        if (totale == Colonna_DM10::Retribuzione) {
          // The month is flagged also when the pay cannot be added.
          const int mese =
              (delMese != nullptr ? platform::text::valueToText(delMese->valore(9)) : propria->Mese).toInt();
          if (mese >= 1 && mese <= 12) {
            QString& mesi = v.Mesi_Emens[k];
            if (mesi.size() < 12) mesi = mesi.leftJustified(12, QLatin1Char('0'));
            mesi[mese - 1] = QLatin1Char('1');
          }
          v.Imponibili_Emens[k] += perTotale(valore, imponibile);
        } else if (totale == Colonna_DM10::Contributi) {
          v.Contributi_Emens[k] += numeroCedolino(ritDat) + numeroCedolino(conDat);
        } else if (totale == Colonna_DM10::Conguagli) {
          v.Contributi_Emens[4] += numeroCedolino(ritDip) + numeroCedolino(conDip);
        }
      } catch (const Errore& e) {
        erroreCampoCedolino(ambiente, codice, "RigaDiStampa_da_Ritenute", e.numero(), e.descrizione());
      }
    }
    output::Aggiungi_Cella(ambiente, Riga, valore, kind,
                           scelte.Lunghezze_Area_2[static_cast<std::size_t>(codice)]);
    Riga += scelte.Br;
  }
}

void Leggi_Riga_Liquidazione_Su_Bilancio(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                         const QString& Cod_Rit, QString& Da_Ver, const QString& Tp_Car) {
  Da_Ver = QStringLiteral("1");
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_liq_danliq FROM tb_cnt_liq WHERE fs_liq_dip_id = ? AND fs_liq_arif = ? AND "
            "fs_liq_mrif = ? AND fs_liq_ist_liq = ? AND fs_liq_str_ret = ? AND fs_liq_codrit = ? AND "
            "fs_liq_tvoc = ?"),
        {riga.Dipendente, riga.Anno, riga.Mese, riga.Istituto, riga.Struttura, Cod_Rit, Tp_Car});
    if (rs.eof()) {
      Da_Ver = QStringLiteral("9");
      return;
    }
    if (rs.isNull(QStringLiteral("fs_liq_danliq"))) return;
    Da_Ver = rs.text(QStringLiteral("fs_liq_danliq"));
  } catch (const Errore& e) {
    if (e.numero() == platform::codici::NessunRecordCorrente) {
      Da_Ver = QStringLiteral("9");
      return;
    }
    erroreSubCedolino(ambiente, "Leggi_Riga_Liquidazione_Su_Bilancio", e.numero(), e.descrizione());
  }
}

}  // namespace returns::monthly
