#pragma once

#include "platform/errors/errore.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

// The pay received by an employee in the year, item by item and month by month, its split between
// worked and non-worked days, and the daily pay of a Treasury-paid day from the host's pay tables.

namespace payroll::unemployment {

struct Retribuzioni_Percepite {
  QList<int> Id_Voci_Retrib;                        // numeric item codes, in the order first met
  QList<std::array<double, 13>> Importi_Voci_Retrib;  // per item, the amount of each month 1..12
};

// Totals the counted rows of tb_sti_rsp_voci of `anno` up to month `meseFine` ("01".."12"): a
// structure of `Strutture_Escluse`, both amounts 0, another year, a later month do not count.
Retribuzioni_Percepite Esamina_Retrib_Percepite(platform::db::Recordset& voci, const QString& anno,
                                                const QString& meseFine,
                                                const std::array<QString, 13>& Strutture_Escluse);

// The employee's rows of tb_sti_rsp_voci in year, month and item order: from the run's memory when
// a run is under way, which reads those of year `anno` (the only ones Esamina_Retrib_Percepite
// takes) once for every employee; every year of his outside a run.
platform::db::Recordset Voci_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente,
                                        const QString& anno);

struct Retribuzione_Mensile {
  double Ret_Si_Lav = 0, Ret_No_Lav = 0, Tre_Si_Lav = 0, Tre_No_Lav = 0;
};

// Month `mm`'s ordinary and 13th-month pay split by the days worked and not worked.
Retribuzione_Mensile Calcola_Retrib_Lorda_Mensile(const Retribuzioni_Percepite& r, int mm,
                                                  const std::array<QString, 11>& Codici_Voci, int GG_Si_Lav,
                                                  int GG_No_Lav);

// The weekly reference hours of a pay qualification; nullopt for an empty one.
std::optional<int> Ore_Rif_Qual(const QString& id, const QString& OrdSc);

// The pay tables of a pay level.
class Tariffe {
 public:
  virtual ~Tariffe() = default;
  // The IIS of the latest year not after `anno`.
  virtual double Leggi_IIS(const QString& qualifica, const QString& anno) = 0;
  // The monthly stipend (position 1) in force on the first day of month `ms` of `anno`.
  virtual double Leggi_Stipendio(int ms, const QString& qualifica, const QString& anno) = 0;
  // The individual accessory pay (item "0063") of `anno` up to month `ms`.
  virtual double Leggi_Retr_Individuale(int ms, const QString& qualifica, const QString& anno) = 0;
};

// The host's tables tb_sti_iis, tb_sti_stip and tb_sti_ca_tivr, by date ascending; inside a run each
// is read once for every level.
class Tariffe_Voved : public Tariffe {
 public:
  explicit Tariffe_Voved(platform::Ambiente& ambiente) : ambiente_(ambiente) {}
  double Leggi_IIS(const QString& qualifica, const QString& anno) override;
  double Leggi_Stipendio(int ms, const QString& qualifica, const QString& anno) override;
  double Leggi_Retr_Individuale(int ms, const QString& qualifica, const QString& anno) override;

 private:
  platform::db::Recordset righe(const QString& sqlTutte, const QString& sqlUno, const QVariantList& chiave);
  platform::Ambiente& ambiente_;
};

struct Retribuzione_Giornaliera {
  double Stipendio = 0;
  double Tr_Ma = 0;
};

// The gross pay of one day from its detail cell (order, qualification, hours, percentage); throws
// platform::Errore 11 when the cell gives no reference hours.
Retribuzione_Giornaliera Calcola_Retrib_Lorda_Giornaliera(Tariffe& t, const QString& anno, int mm,
                                                          const QString& servizio, bool Incl_Ria);

// The gross pay of the days of one year for one employee: a day's pay depends only on its month and
// its detail cell, so each pair is computed once; a pair whose computation failed throws the same
// error again at every day that meets it.
class Paga_Giornaliera_Anno {
 public:
  Paga_Giornaliera_Anno(Tariffe& t, const QString& anno, bool Incl_Ria)
      : t_(t), anno_(anno), Incl_Ria_(Incl_Ria), ultima_(calcolate_.end()) {}
  Paga_Giornaliera_Anno(const Paga_Giornaliera_Anno&) = delete;
  Paga_Giornaliera_Anno& operator=(const Paga_Giornaliera_Anno&) = delete;
  Retribuzione_Giornaliera operator()(int mese, const QString& servizio);

 private:
  struct Calcolata {
    Retribuzione_Giornaliera paga;
    std::optional<platform::Errore> errore;
  };
  Tariffe& t_;
  QString anno_;
  bool Incl_Ria_;
  std::map<std::pair<int, QString>, Calcolata> calcolate_;
  // The pair asked last, or end().
  std::map<std::pair<int, QString>, Calcolata>::iterator ultima_;
};

}  // namespace payroll::unemployment
