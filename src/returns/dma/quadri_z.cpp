/*
 * Writes the institute's summary quadri, each as coded fields appended to the record under its
 * quadro name and module number. Z1 gets its amounts from the caller, Z3 takes them from the E1
 * column of the totals, and Z2 copies a stored payment slip field by field. Z3 and Z2 tell the
 * caller whether there was something to write, through N_Z3 and the returned bool. The Z1 builder
 * may fill in the past period's year in the shared context, where later calls find it.
 */
#include "returns/dma/quadri_z.h"

#include "platform/ambiente/ambiente.h"
#include "returns/dma/progressivi.h"
#include "returns/dma/ripartizione.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

namespace returns::dma {

namespace {

// The institute's INPDAP code, empty when its number is 0 (the field is then left out).
QString Codice_Inpdap(platform::Ambiente& ambiente, const QString& istituto) {
  QString codice;
  monthly::Leggi_Parametri_Stipendi(ambiente, istituto, codice, 2);
  return Numero_Iniziale(codice) == 0 ? QString() : codice;
}

QString Cf_Istituto(platform::Ambiente& ambiente, const QString& istituto) {
  QString cf;
  Leggi_Id_Scuola_Istituto(ambiente, istituto, cf, 2);
  return cf;
}

}  // namespace

void Prepara_Record_D_Quadro_Z1(platform::Ambiente& ambiente, Contesto_Quadri_Z& contesto, double Impon,
                                double Riten, int Cassa, const QString& N_Dis, int Nc, const QString& Miur,
                                QString& Rdma) {
  platform::Host& host = ambiente.host();
  const QString prefisso = QStringLiteral("Z1") + N_Dis;
  const auto campo = [&](const char* c, const QString& valore, const char* tipo) {
    monthly::Aggiungi_Campo(host, Rdma, prefisso + QString::fromLatin1(c), valore, QString::fromLatin1(tipo));
  };
  campo("001", Miur.isEmpty() ? Cf_Istituto(ambiente, contesto.Istituto_Principale) : contesto.Cf_Amm_ne,
        "CF");
  campo("002", Codice_Inpdap(ambiente, contesto.Istituto_Principale), "AN");
  campo("004", QString::number(Cassa), "NU");
  QString periodo;
  // Month "03" of 2024 gives "032024".
  if (Nc == 0) {
    periodo = contesto.Mese_Ril + contesto.Anno_Sel;
  } else {
    // The setting is read only while the context has no year. The result is kept there, so further
    // modules of the past period carry the same one without reading it again.
    if (contesto.Anno_V1.isEmpty())
      contesto.Anno_V1 =
          shell::Leggi_Ini(QStringLiteral("Periodo_Su_V1"), QString(),
                           Sezione_Dm10(contesto.Anno_Sel.toInt()), shell::File_Ini_Condiviso(ambiente));
    periodo = contesto.Anno_V1;
  }
  campo("005", periodo, "D6");
  campo("006", QStringLiteral("1"), "NU");
  // Each fund has its own pair of fields, the first for the taxable pay and the second for the
  // contributions. A fund other than 1, 7 and 9 has no pair, and its module ends with field 006.
  const char* campi[2] = {nullptr, nullptr};
  if (Cassa == 1) {
    campi[0] = "007";
    campi[1] = "008";
  } else if (Cassa == 7) {
    campi[0] = "A25";
    campi[1] = "A26";
  } else if (Cassa == 9) {
    campi[0] = "027";
    campi[1] = "028";
  } else {
    return;
  }
  campo(campi[0], Importo_Due_Decimali(Impon), "VN");
  campo(campi[1], Importo_Due_Decimali(Riten), "VN");
}

void Prepara_Record_D_Quadro_Z3(platform::Ambiente& ambiente, const Contesto_Quadri_Z& contesto,
                                const monthly::Tabella_Totali_DM10& Totali, const QString& N_Dis,
                                QString& Rdma, int& N_Z3) {
  const auto& colonna = Totali[Colonna_E1_Raggruppata];
  N_Z3 = 0;
  // The rows are tested one by one rather than summed, so amounts of +100 and -100 still give a
  // module.
  for (int r = 1; r <= 7; ++r)
    if (colonna[static_cast<std::size_t>(r)] != 0) N_Z3 = 1;
  if (N_Z3 == 0) return;
  platform::Host& host = ambiente.host();
  const QString prefisso = QStringLiteral("Z3") + N_Dis;
  const auto campo = [&](int c, const QString& valore, const char* tipo) {
    monthly::Aggiungi_Campo(host, Rdma, prefisso + QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')),
                            valore, QString::fromLatin1(tipo));
  };
  campo(1, Cf_Istituto(ambiente, contesto.Istituto_Principale), "CF");
  campo(2, Codice_Inpdap(ambiente, contesto.Istituto_Principale), "AN");
  QString fondo;
  Leggi_Tb_Per_Fondo(ambiente, 1, fondo, 1);
  campo(4, fondo, "NU");
  for (int r = 1; r <= 7; ++r) {
    const double v = colonna[static_cast<std::size_t>(r)];
    // Row 1 goes to field 007 and row 7 to field 013; a zero row leaves its field out.
    if (v != 0) campo(6 + r, Importo_Due_Decimali(v), "VP");
  }
}

bool Prepara_Record_D_Quadro_Z2(platform::Ambiente& ambiente, const QString& Istituto, const QString& Anno,
                                const QString& Mese, const QString& Numero, QString& Rdma) {
  struct Campo_Z2 {
    const char* id;     // the field of the stored slip
    const char* campo;  // its field in quadro Z2
    const char* tipo;
  };
  // A stored id is the Z2 field number followed by a 0, except for 0170, which goes to A17, and
  // 0185, which goes to 018. Field 0010 must stay first: it decides whether the slip exists before
  // the others are read.
  static const Campo_Z2 campi[] = {
      {"0010", "001", "NU"}, {"0020", "002", "NP"}, {"0030", "003", "NU"}, {"0040", "004", "NP"},
      {"0050", "005", "NP"}, {"0060", "006", "AN"}, {"0070", "007", "AN"}, {"0080", "008", "VP"},
      {"0170", "A17", "VP"}, {"0185", "018", "VP"}, {"0260", "026", "AN"}, {"0270", "027", "VP"},
      {"0280", "028", "VP"}, {"0290", "029", "VP"}, {"0300", "030", "VP"},
  };
  // The section under which the slips dialog stores every field of a slip.
  static const QString Sezione_Distinte = QStringLiteral("0001");
  // Slip "0012" gives the prefix "Z2012".
  const QString prefisso = QStringLiteral("Z2") + Numero.right(3);
  // The fields are gathered apart and joined to the record only at the end, so a slip that turns
  // out not to exist leaves `Rdma` as it was.
  QString campiDistinta;
  for (const Campo_Z2& c : campi) {
    const QString id = QString::fromLatin1(c.id);
    int Non_Trovato = 0;
    QString valore;
    const bool letto =
        Leggi_Campo_Tb_sti_st_mod_t(ambiente, Non_Trovato, Istituto, Anno, Mese, Numero, Modello_Dma,
                                    gruppo::Quadro_Z2, Sezione_Distinte, id, valore);
    // Only a missing 0010 ends the slips. Another field that is missing or blank is skipped, and
    // the rest of the slip is still written.
    if (id == QLatin1String("0010") && (Non_Trovato == 1 || !letto)) return false;
    if (!letto || valore.trimmed().isEmpty()) continue;
    if (id == QLatin1String("0020")) {
      // The cuts are by position, so the stored date needs two-digit days and months: "01/03/2024"
      // gives "032024".
      valore = valore.mid(3, 2) + valore.mid(6, 4);  // 01/MM/YYYY gives MMYYYY
    } else if (id == QLatin1String("0040")) {
      valore = valore.mid(0, 2) + valore.mid(3, 2) + valore.mid(6, 4);  // DD/MM/YYYY gives DDMMYYYY
    }
    monthly::Aggiungi_Campo(ambiente.host(), campiDistinta, prefisso + QString::fromLatin1(c.campo), valore,
                            QString::fromLatin1(c.tipo));
  }
  Rdma += campiDistinta;
  return true;
}

}  // namespace returns::dma
